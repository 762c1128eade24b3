#include <string>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each piece of food of `cellTrans` let go on `manCell` is eaten: it goes, and `manFace` shows eating for
/// `timeCold` seconds. Once all of it is eaten, `manIdle` gives way to `manTran`, who runs off to `manRunPos`
/// in `manMoveSp` seconds. Food let go anywhere else goes home with a cross. Some of it is in a box, `box`,
/// that a swipe to the right opens, once. A tap on any piece is a cross. The scene hears "ateN" as piece N
/// is eaten.
class Level_323 : public Puzzle {
    enum Face { kNormal, kEating };
    enum Box { kShut, kOpen };
    static constexpr float kHomeSeconds = 0.5f;

    Ref<OperateCell> manCell;
    Ref<Node> manIdle, manTran, manOri, manRunPos;
    std::vector<Ref<OperateCell>> cellTrans;
    std::vector<Ref<Node>> manFace, box;
    float manMoveSp = 1.5f, timeCold = 0.6f;

    NamedHomes homes;
    bool eating = false;
    /// The box is open.
    bool canWin = false;
    /// Pieces of food left.
    int winIndex = 0;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("manCell", manCell)("manIdle", manIdle)("manTran", manTran)("manOri", manOri)("manRunPos",
                                                                                        manRunPos);
        f("manMoveSp", manMoveSp)("cellTrans", cellTrans)("manFace", manFace)("box", box)("timeCold",
                                                                                          timeCold);
        f.State("canWin", canWin)("winIndex", winIndex)("eating", eating);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        Activate(cellTrans);
        homes.PutBack(cellTrans, "cellTrans");
        for (const Ref<Node>& man : {manIdle, manTran}) man->SetPosition(manOri->Position());
        manIdle->SetActive(true);
        manTran->SetActive(false);
        winIndex = static_cast<int>(cellTrans.size());
        ActivateOnly(manFace, kNormal);
        eating = false;
        ActivateOnly(box, kShut);
    }

    void OnLRErasure() override {
        Puzzle::OnLRErasure();
        if (win || mask || canWin || swipe.currentLRVector != slideVector::right) return;
        canWin = true;
        ActivateOnly(box, kOpen);
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask) return;
        const std::optional<Vec2> home = homes.Of(target);
        if (!home) return;
        if (PieceUnder(target) != manCell) {
            Fail(target);
            Glide(target, *home, kHomeSeconds);
            return;
        }
        eating = true;
        timmer = 0;
        ActivateOnly(manFace, kEating);
        target->SetActive(false);
        if (const auto bite = IndexInName(target, cellTrans.size())) Cue("ate" + std::to_string(*bite));
        if (--winIndex <= 0) RunOff();
    }
    void RunOff() {
        Decide();
        manIdle->SetActive(false);
        manTran->SetActive(true);
        Animate(manTran).Kill();
        Animate(manTran).Move(manRunPos->Position(), manMoveSp).SetEase(Ease::Linear).OnComplete([this] {
            Solve(content);
        });
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!eating) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        eating = false;
        ActivateOnly(manFace, kNormal);
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        Fail(cell);
        target = {};
    }
};
TRICKLET_COMPONENT(Level_323);

}  // namespace tricklet
