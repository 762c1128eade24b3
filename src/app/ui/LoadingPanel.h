#pragma once

#include "engine/draw/Text.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet {

/// Covers start-up and every later load, from 0 % up.
class LoadingPanel : public Kestrel::UIPanelBase {
public:
    /// From 0 to 1.
    void SetProcess(float value);
    float GetProcess() const { return curProcess_; }

    void Bind(Fields& f) override;
    void InitLayout() override;

protected:
    void UpdatePanel() override;

private:
    Ref<Text> processText;
    Ref<Node> topBgRect, botBgRect, bar;

    /// The furthest that this showing has come.
    float curProcess_ = 0;
};

}  // namespace tricklet
