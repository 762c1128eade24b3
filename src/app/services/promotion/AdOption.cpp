/*
 * Fills a promotion card from one record and shows its logo and banner, from the shared cache at
 * once or from a download later. Init hands the record to the base class and then lays out and
 * loads; PictureWidth and the loading steps read adData_, so they can run only after Show has
 * stored it. A picture that arrives late goes into the cache under the app's id and then onto the
 * card.
 */
#include "app/services/promotion/AdOption.h"

#include "app/services/SDKManager.h"
#include "app/services/promotion/AdPictures.h"
#include "engine/assets/Download.h"

namespace tricklet {
namespace {

constexpr float kCaptionHeight = 200;
constexpr float kPictureMargins = 36;
constexpr float kCornerRadius = 50;
constexpr Vec2 adMarkPos{-16, 33};

}  // namespace

TRICKLET_COMPONENT(AdOption);

void AdOption::Bind(Fields& f) {
    AdOptionBase::Bind(f);
    f("bottomContent", bottomContent)("adMark", adMark)("conBtn", conBtn);
    f("adLogo", adLogo)("videoLogo", videoLogo)("adImg", adImg);
}

void AdOption::Start() {
    AdOptionBase::Start();
    conBtn->onClick.Connect(this, &AdOption::ConBtnClick);
}

void AdOption::Init(AdData data) {
    thisRect->SetSize({data.adImgWidth, data.adImgWidth / 2 + kCaptionHeight});
    Show(std::move(data));
    // With adImgWidth 636 the picture is 600 wide, so this offset is -300, the height of a banner
    // twice as wide as high.
    bottomContent->SetOffsetMax({0, -PictureWidth() / 2});
    videoLogo->SetActive(!adData_->videoUrl.empty());
    LoadPictures();
}

void AdOption::ConBtnClick() {
    if (!adData_ || adData_->videoUrl.empty()) return PlayBtnClick();
    SDKManager::OpenMakeUrl(adData_->videoUrl);
}

void AdOption::LoadPictures() {
    // A card from the pool must neither keep its last app's pictures nor get them late.
    downloads_.emplace();
    const Sprite logo = AdPictures::I().GetLogoImgSpr(adData_->appid);
    const Sprite banner = AdPictures::I().GetBannerImgSpr(adData_->appid);
    ShowLogo(logo);
    ShowBanner(banner);

    Object* owner = &*downloads_;
    if (!logo) DownloadSprite(adData_->logoUrl, {owner, std::bind_front(&AdOption::OnLogoLoaded, this)});
    // When both addresses are equal, one download serves both, because OnLogoLoaded passes its
    // sprite on. With a cached logo that callback never runs, so a missing banner is then fetched
    // by itself.
    const bool comesWithLogo = !logo && adData_->bannerUrl == adData_->logoUrl;
    if (!banner && !comesWithLogo) {
        DownloadSprite(adData_->bannerUrl, {owner, std::bind_front(&AdOption::OnBannerLoaded, this)});
    }
}

void AdOption::OnLogoLoaded(const Sprite& logo) {
    AdPictures::I().AddLogoImgSpr(adData_->appid, logo);
    ShowLogo(logo);
    if (adData_->bannerUrl == adData_->logoUrl) OnBannerLoaded(logo);
}

void AdOption::OnBannerLoaded(const Sprite& banner) {
    AdPictures::I().AddBannerImgSpr(adData_->appid, banner);
    ShowBanner(banner);
}

void AdOption::ShowLogo(const Sprite& logo) {
    adLogo->SetActive(bool(logo));
    adLogo->SetSprite(logo);
}

void AdOption::ShowBanner(const Sprite& banner) {
    const float width = PictureWidth();
    // Half the width and half the height of a 2:1 picture, each less the corner radius: a width of
    // 600 gives 250 and 100. The mark is placed from it before the early return, so it sits right
    // without a banner too.
    const Vec2 cornerSize{width / 2 - kCornerRadius, width / 4 - kCornerRadius};
    adMark->SetAnchoredPosition(adMarkPos + Vec2{0, cornerSize.y});
    adImg->SetActive(bool(banner));
    if (!banner) return;
    // Keeps the banner's proportions: 1200 by 600 at a width of 600 has scale 2 and becomes 300
    // high.
    const float scale = banner.Size().x / width;
    adImg->SetSprite(banner);
    adImg->SetSize({width, banner.Size().y / scale});
    adImg->cornerSize = cornerSize;
    adImg->Redraw();
}

float AdOption::PictureWidth() const { return adData_->adImgWidth - kPictureMargins; }

}  // namespace tricklet
