#include "framework/panels/UIPanelManager.h"
#include "levels/kit/HintVideo.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {
namespace {

const HintVideo kHintVideo{"inlay80"};

}  // namespace

/// Hold a finger down until the copy button appears, then tap that. `adBtn` offers the hint for a video.
class Level_80 : public Puzzle {
    Ref<OperateCell> result, copyBtn, adBtn;
    /// The copy.
    Ref<Node> result2;
    /// Where the thing and its copy go.
    Ref<Node> anchorL, anchorR;
    /// Seconds of holding.
    float timeCold = 1;
    HoldTimer held;

    void Bind(Fields& f) override {
        f("result", result)("result2", result2)("copyBtn", copyBtn)("adBtn", adBtn);
        f("anchorL", anchorL)("anchorR", anchorR)("timeCold", timeCold);
    }
    void Start() override { kHintVideo.ReportShown(); }
    void Init() override {
        Puzzle::Init();
        PutHome(result);
        result2->SetPosition(result->Position());
        Deactivate({copyBtn, result2});
        held.Reset();
    }
    void OnPress() override { held.Reset(); }
    void OnDrag() override {
        if (held.Step() >= timeCold) copyBtn->SetActive(true);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == copyBtn) Copy();
        if (cell == adBtn) WatchForHint();
    }

    void Copy() {
        Decide();
        copyBtn->SetActive(false);
        result2->SetActive(true);
        Glide(result, anchorL->Position(), 0.3f);
        Glide(result2, anchorR->Position(), 0.3f, {this, [this] { Solve(); }});
    }
    /// The hint is earned even if the level has been left by the end of the video; it only opens if not.
    void WatchForHint() {
        kHintVideo.Watch({this, [this] {
                              if (!win) Kestrel::UIPanelManager::I().ShowPanel("HelpPanel", {});
                          }});
    }
};
TRICKLET_COMPONENT(Level_80);

}  // namespace tricklet
