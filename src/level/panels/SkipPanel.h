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

    Ref<Button> skipBtn_, getKeyBtn_;
};

}  // namespace tricklet
