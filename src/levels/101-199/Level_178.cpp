#include "engine/motion/Animator.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Give `resultCell` to `resultMan` while he goes from where `manTran` starts to `anchorEnd`, in 10 s. If he
/// gets there first, the level starts again. Anything else dropped goes home with a cross.
///
/// The pieces of `cellTrans` are named by their index.
class Level_178 : public Puzzle {
    static constexpr float kWalkSeconds = 10, kGlideSeconds = 0.3f;

    Ref<OperateCell> resultCell, resultMan;
    Ref<Node> anchorEnd, manTran, manMonthAn;
    std::vector<Ref<Node>> cellTrans;
    Ref<Animator> manAni;

    NamedHomes cellPos;
    RoutineHandle walk_;
    /// Stops the walk. Shared by every level object, as only one walks at a time.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline bool pause = false;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("resultMan", resultMan)("anchorEnd", anchorEnd)("manTran", manTran);
        f("manMonthAn", manMonthAn)("cellTrans", cellTrans)("manAni", manAni);
    }
    void Init() override {
        Puzzle::Init();
        pause = false;
        cellPos.PutBack(cellTrans, "cellTrans");
        PutHome({manTran});
        manAni->SetEnabled(true);
        walk_.Stop();
        walk_ = StartRoutine(carMove(kWalkSeconds, {this, &Level_178::CheckWin}));
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        if (target == resultCell && PieceUnder(resultCell) == resultMan) {
            mask = win = pause = true;
            Glide(resultCell, manMonthAn->Position(), kGlideSeconds, {this, [this] { Solve(); }});
        } else if (target != resultMan) {
            if (const std::optional<Vec2> home = cellPos.Of(target)) Glide(target, *home, kGlideSeconds);
            Fail(target);
        }
    }

    Routine carMove(float time, Callback<> action) {
        const Vec2 start = HomeOf(manTran), end = anchorEnd->Position();
        float elapsed = 0;
        while (!pause && elapsed <= time) {
            manTran->SetPosition(start + (end - start) * Clamp01(elapsed / time));
            elapsed += Time::kStep;
            co_yield NextStep{};
        }
        manAni->SetEnabled(false);
        action();
        co_yield NextStep{};
    }
    void CheckWin() {
        if (win) return;
        mask = pause = true;
        FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_178);

}  // namespace tricklet
