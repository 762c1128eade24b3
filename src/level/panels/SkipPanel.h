#pragma once

#include "level/panels/ColumnPopup.h"

namespace tricklet {

class Button;
class GetTipBtn;

/// Skips the level for two tips; a player who has fewer is offered a video for one.
class SkipPanel : public ColumnPopup {
public:
    void Bind(Fields& f) override;
    void Initialized() override;
    void Show(const Kestrel::Args& para) override;
    /// 1 refreshes it.
    void Invoke(int id, const Kestrel::Args& objs) override;

protected:
    void UpdateText() override;
    void UpdatePanel() override;
    void OnHide() override;

private:
    void SkipBtnClick();
    void KeyBtnClick();

    Ref<Button> skipBtn_, getKeyBtn_;
    Ref<GetTipBtn> getTipBtn_;
    /// During this showing.
    bool askedForVideo_ = false, skipped_ = false;
};

}  // namespace tricklet
