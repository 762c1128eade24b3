#pragma once

#include "level/panels/ColumnPopup.h"

namespace tricklet {

class Button;
class GetTipBtn;
class Text;
class ThemePromotion;

/// Praises the player, gives the level's closing line, offers a tip for a video and leads on.
class WinPanel : public ColumnPopup {
public:
    void Bind(Fields& f) override;
    void Initialized() override;
    /// Does nothing while the panel is up.
    void Show(const Kestrel::Args& para) override;

protected:
    void UpdateText() override;
    void UpdatePanel() override;
    void EnterAnimation() override;
    void OnHide() override;
    void Dismiss() override { NextBtnClick(); }

private:
    void NextBtnClick();
    void GoDectiveClick();

    Ref<Button> nextBtn_, getKeyBtn_, goDecBtn_, moreBtn_;
    Ref<GetTipBtn> getTipBtn_;
    Ref<Text> winGuideText_;
    Ref<Node> clapTran_, clapTarget_, casinoTran_;
    Ref<ThemePromotion> promotion_;
};

}  // namespace tricklet
