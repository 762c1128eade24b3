#pragma once

#include "level/panels/TipPopup.h"

namespace tricklet {

class Button;
class Festival_Help;
class LevelHelp;
class Text;
struct LevelInfo;

/// Sells the current level's hint, a tip for each step, and shows what has been paid for. Opening it buys
/// the first step; a player with no tips is offered a video for one.
class HelpPanel : public TipPopup {
public:
    HelpPanel();

    void Bind(Fields& f) override;
    void Initialized() override;
    void Show(const Kestrel::Args& para) override;

protected:
    void UpdateText() override;
    void UpdatePanel() override;
    void OnHide() override;

private:
    void SingleTipShow(const LevelInfo& info, bool paid);
    void TipsShowNextClick();
    void KeyBtnClick();

    /// The single page, and the list of steps that replaces it.
    Ref<Node> page_;
    Ref<Festival_Help> steps_;
    Ref<Text> guideText_;
    Ref<Button> getKeyBtn_, reportBtn_;
    Ref<LevelHelp> levelHelp_;
    /// A video paid out during this showing.
    bool videoPaid_ = false;
};

}  // namespace tricklet
