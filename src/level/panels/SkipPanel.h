#pragma once

#include "level/panels/TipPopup.h"

namespace tricklet {

class Button;

/// Skips the level for two tips; a player who has fewer is offered a video for one.
class SkipPanel : public TipPopup {
public:
    SkipPanel();

    void Bind(Fields& f) override;
    void Initialized() override;

protected:
    void UpdateText() override;
    void UpdatePanel() override;

private:
    void SkipBtnClick();
    void KeyBtnClick();
    void ShopBtnClick();

    Ref<Button> skipBtn_, getKeyBtn_, shopBtn_;
    /// On the shop button while a daily reward waits.
    Ref<Node> redMark_;
};

}  // namespace tricklet
