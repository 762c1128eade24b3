#pragma once

#include "engine/draw/Text.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet {

/// Covers start-up, and keeps fingers off the screen during later loads. Those are mostly over in a
/// blink, so it stays invisible unless one drags on.
class LoadingPanel : public Kestrel::UIPanelBase {
public:
    /// From 0 to 1.
    void SetProcess(float value);
    float GetProcess() const { return curProcess_; }

    void Bind(Fields& f) override;
    void InitLayout() override;

protected:
    void UpdatePanel() override;
    void EnterAnimation() override;

private:
    Ref<Text> processText;
    Ref<Node> topBgRect, botBgRect, bar;
    /// Everything that can be seen.
    Ref<Node> picture;

    float curProcess_ = 0, furthest_ = 0;
};

}  // namespace tricklet
