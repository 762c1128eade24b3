#include <string>

#include "app/widgets/TimmerText.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `resultCell` let go on `manCell` goes to `winAn` and wins, if it gets there before the countdown of
/// `timeCold` seconds on `timmerText` is down to its last second: then the alarm `noiseT` goes off, a cross
/// shows, and the level starts over. Let go anywhere else, it goes home with a cross; a tap is a cross.
class Level_324 : public Puzzle {
    static constexpr float kGlideSeconds = 0.5f, kWinWait = 0.5f, kRestartWait = 0.5f, kLastSecond = 1;

    Ref<OperateCell> manCell, resultCell;
    Ref<Node> resOri, winAn, noiseT;
    Ref<TimmerText> timmerText;
    float timeCold = 3;

    /// Seconds left.
    float timmer = 0;

    void Bind(Fields& f) override {
        f("manCell", manCell)("resultCell", resultCell)("resOri", resOri)("winAn", winAn)("noiseT", noiseT);
        f("timmerText", timmerText)("timeCold", timeCold);
        f.State("timmer", timmer);
    }
    void Init() override {
        Puzzle::Init();
        resultCell->SetPosition(resOri->Position());
        timmer = timeCold;
        ShowTime();
        noiseT->SetActive(false);
    }
    /// Whole seconds, cut short.
    void ShowTime() { timmerText->SetValue(std::to_string(static_cast<int>(timmer))); }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask) return;
        timmer -= Time::kStep;
        ShowTime();
        if (timmer > kLastSecond) return;
        mask = true;
        noiseT->SetActive(true);
        Fail(content, {this, [this] { StartRoutine(WaitInit(kRestartWait)); }});
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || target != resultCell) return;
        if (PieceUnder(resultCell) != manCell) {
            Fail(resultCell);
            Glide(resultCell, resOri->Position(), kGlideSeconds);
            return;
        }
        Decide();
        Glide(resultCell, winAn->Position(), kGlideSeconds, {this, [this] { Solve(content, kWinWait); }});
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        Fail(cell);
        target = {};
    }
};
TRICKLET_COMPONENT(Level_324);

}  // namespace tricklet
