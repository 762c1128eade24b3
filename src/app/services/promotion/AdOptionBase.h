#pragma once

#include "app/services/promotion/AdData.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"

namespace tricklet {

/// What the promotion cards share: a title, a description on one line, and a button to the app's store page.
class AdOptionBase : public Component {
public:
    void PlayBtnClick();
    void Bind(Fields& f) override;

protected:
    void Start() override;
    /// Keeps the record and fills in the texts.
    void Show(AdData data);

    std::optional<AdData> adData_;
    Ref<Node> thisRect;

private:
    void CutDescription();

    Ref<Button> playBtn;
    Ref<Text> titleText, descText, playText;
};

}  // namespace tricklet
