/*
 * Runs a tap-to-find level as a countdown over indices. Each tapped piece gives its own index
 * through its name; that index is struck off a working list and the matching picture shown, and
 * the level is solved when the list is empty. The cloud stands outside this count: its first tap
 * starts a timed routine for the rain, the water and the bug. Init refills the working list and
 * undoes what the routine changed.
 */
#include <algorithm>

#include "engine/Log.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap every target: each piece but the cloud is named by the index of what it shows in `targetObjs`. A tap
/// on `cloudCell` makes it rain, which fills `waterImg` and brings out `bugTran`.
class Level_160 : public Puzzle {
    Ref<OperateCell> cloudCell;
    Ref<Image> cloudImg, waterImg;
    Color cloudRainCol;
    Ref<Node> cloudOriPos;
    /// Shown one after another.
    std::vector<Ref<Node>> rainObjs;
    Ref<Node> bugTran, bugOriPos, bugShowPos;
    /// What each target shows once found, each named by its index here.
    std::vector<Ref<Node>> targetObjs;

    std::vector<std::size_t> targetNames, tempTargetNames;
    bool bugShow = false;

    void Bind(Fields& f) override {
        f("cloudCell", cloudCell)("cloudImg", cloudImg)("cloudRainCol", cloudRainCol)("cloudOriPos",
                                                                                      cloudOriPos);
        f("rainObjs", rainObjs)("waterImg", waterImg)("bugTran", bugTran)("bugOriPos", bugOriPos);
        f("bugShowPos", bugShowPos)("targetObjs", targetObjs);
        f.State("bugShow", bugShow);
    }
    void Start() override {
        RequireIndexNames(targetObjs, "targetObjs");
        // A piece with a bad name is only logged here; OnClick later ignores taps on it.
        for (const Ref<OperateCell>& piece : GetNode().GetAllBelow<OperateCell>()) {
            if (piece != cloudCell && !TargetOf(piece))
                Log::Error("\"{}\" is to be tapped, and must be named by its index in targetObjs",
                           piece->Name());
        }
    }
    void Init() override {
        Puzzle::Init();
        bugShow = false;
        Deactivate(rainObjs);
        // The full list is built once and kept, so later restarts only copy it.
        if (targetNames.empty()) {
            for (const Ref<Node>& shown : targetObjs) {
                if (const auto index = IndexInName(*shown, targetObjs.size())) targetNames.push_back(*index);
            }
        }
        Deactivate(targetObjs);
        tempTargetNames = targetNames;
        bugTran->SetPosition(bugOriPos->Position());
        Deactivate(bugTran);
        cloudCell->SetPosition(cloudOriPos->Position());
        // The tints are killed before the colours are set, since one still running would overwrite
        // them.
        Animate(cloudImg).Kill();
        Animate(waterImg).Kill();
        cloudImg->SetColor({1, 1, 1, 1});
        waterImg->SetColor({1, 1, 1, 0});
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (cell == cloudCell) {
            // The exchange returns the old flag, so further taps on the cloud before the next Init
            // start no second rain.
            if (!std::exchange(bugShow, true)) StartRoutine(WaitRain());
            return;
        }
        const auto index = TargetOf(cell);
        if (!index) return;
        // Erasing an index that is already gone changes nothing, so tapping a target twice counts
        // once.
        std::erase(tempTargetNames, *index);
        Activate(targetObjs[*index]);
        if (tempTargetNames.empty()) Solve();
    }

    std::optional<std::size_t> TargetOf(Ref<OperateCell> piece) const {
        return IndexInName(piece->GetNode(), targetObjs.size());
    }
    // With four rain nodes the last appears at 2 s, as the cloud's tint ends; the bug comes 1 s
    // later, halfway through the water's 2 s fade.
    Routine WaitRain() {
        Animate(cloudImg).Tint(cloudRainCol, 2);
        for (const Ref<Node>& rain : rainObjs) {
            co_yield Seconds{0.5f};
            Activate(rain);
        }
        Animate(waterImg).Tint({1, 1, 1, 1}, 2);
        co_yield Seconds{1};
        Activate(bugTran);
        Routine walk = MoveTo(bugTran, bugShowPos->Position(), 2);
        co_yield walk;
    }
};
TRICKLET_COMPONENT(Level_160);

}  // namespace tricklet
