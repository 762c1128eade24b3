#pragma once

#include "app/services/promotion/AdOptionBase.h"
#include "engine/draw/Image.h"
#include "framework/widgets/HollowOutImage.h"

namespace tricklet {

/// The promotion card with a banner picture, "Promotion/AdOption".
class AdOption : public AdOptionBase {
public:
    /// Sizes and fills the card; pictures that are not cached follow when they have been downloaded.
    void Init(AdData data);
    /// A tap on the banner: the app's video, or else its store page.
    void ConBtnClick();
    void Bind(Fields& f) override;

private:
    void Start() override;
    void LoadPictures();
    void OnLogoLoaded(const Sprite& logo);
    void OnBannerLoaded(const Sprite& banner);
    void ShowLogo(const Sprite& logo);
    void ShowBanner(const Sprite& banner);
    float PictureWidth() const;

    Ref<Node> bottomContent, adMark;
    Ref<Button> conBtn;
    Ref<Image> adLogo, videoLogo;
    Ref<Kestrel::HollowOutImage> adImg;
    /// Owns the downloads of the present record, so that they end with it.
    std::optional<Object> downloads_;
};

}  // namespace tricklet
