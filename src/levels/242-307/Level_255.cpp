#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag the man `manCell` onto `checkCell` before `timeCold` seconds have gone by: he slides to `winAn` and
/// the level is won. When time is up the seeker `masterTran` comes for him, and once the cross has gone the
/// level starts over, seeker and all. A pinch whose first finger is on a piece scales `targetTran` within
/// [`minScale`, `maxScale`]; the release that ends it is not judged. Pieces of `cellTran`, named by index,
/// go home to `oriTran` when a drop misses.
///
/// For the scene: `count` shows the seconds counted so far, `hiddenMan` takes the man's place once he is at
/// `winAn`, and the cue "seeking" goes out when the seeker sets off.
class Level_255 : public Puzzle {
    static constexpr float kSlideSeconds = 0.5f;

    Ref<OperateCell> ctrlCell, manCell, checkCell;
    Ref<Node> targetTran, henOri, winAn, masterTran, hiddenMan;
    Ref<Text> count;
    std::vector<Ref<Node>> cellTran, oriTran;
    float minScale = 1, maxScale = 2, timeCold = 3;

    Vec2 oriScale, masterHome;
    bool recorded = false, lose = false, isScale = false;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("manCell", manCell)("checkCell", checkCell)("targetTran", targetTran);
        f("henOri", henOri)("winAn", winAn)("masterTran", masterTran)("hiddenMan", hiddenMan)("count", count);
        f("cellTran", cellTran)("oriTran", oriTran);
        f("minScale", minScale)("maxScale", maxScale)("timeCold", timeCold);
        f.State("timmer", timmer)("lose", lose);
    }
    void Start() override { RequireIndexNames(cellTran, "cellTran"); }
    void Init() override {
        Puzzle::Init();
        lose = isScale = false;
        if (!std::exchange(recorded, true)) {
            oriScale = targetTran->Scale();
            masterHome = masterTran->Position();
        }
        targetTran->SetScale(oriScale);
        checkCell->GetNode().SetPosition(henOri->Position());
        PutOnMarkers(cellTran, oriTran);
        // The seeker walks back to his post for the next round.
        masterTran->SetPosition(masterHome);
        manCell->GetNode().SetActive(true);
        hiddenMan->SetActive(false);
        timmer = 0;
        ShowCount();
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (lose || win) return;
        timmer += Time::kStep;
        ShowCount();
        if (timmer < timeCold) return;
        lose = true;
        Cue("seeking");
        StartRoutine(MoveTo(masterTran, manCell, kSlideSeconds, {this, [this] { FailAndRestart(content); }}));
    }
    void ShowCount() {
        const int counted = std::min(static_cast<int>(timmer) + 1, static_cast<int>(timeCold));
        count->SetText(std::to_string(counted) + (timmer >= timeCold - 1 ? "!" : "..."));
    }

    void OnScale(float value) override {
        Puzzle::OnScale(value);
        if (!target) return;
        isScale = true;
        Pinch(targetTran, value, minScale, maxScale);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask || lose || target == ctrlCell || isScale) {
            isScale = false;
            return;
        }
        if (target == manCell && manCell->LRCtrlAnchor &&
            UiHitted(manCell->LRCtrlAnchor->Position(), 1) == checkCell) {
            Decide();
            Glide(manCell, winAn->Position(), kSlideSeconds, {this, [this] {
                                                                  manCell->GetNode().SetActive(false);
                                                                  hiddenMan->SetActive(true);
                                                                  Cue("hidden");
                                                                  Solve(content);
                                                              }});
            return;
        }
        if (const auto n = IndexInName(target, oriTran.size()))
            Glide(target, oriTran[*n]->Position(), kSlideSeconds);
        Fail(content);
    }
};
TRICKLET_COMPONENT(Level_255);

}  // namespace tricklet
