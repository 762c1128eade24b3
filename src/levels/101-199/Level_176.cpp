/*
 * Runs a drag puzzle as a chain of glides whose callbacks change the progress. A release picks the
 * glide, and only when a piece arrives does its callback raise `state` or set a flag.
 * `CheckEnding` runs after each arrival that could complete the conditions, so the plug and the
 * items may come in either order. Each glide's handle goes into `glides_`, which lets `Init` cut
 * off whatever a previous try left moving.
 */
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Two things go into `iceboxCell`, and the plug into `checkCell`, which lies beyond the screen: two fingers
/// on `mouseCell` pan `controlTarget` to it. Then `iceTop` comes out of the machine, and lands on
/// `onceTarget` if that has been pulled out of `onceCell` before, or on the floor. Piece 0 spoils it all.
///
/// The pieces of `cellTrans` are named by their index, and each has a start in `cellOriTrans`.
class Level_176 : public Puzzle {
    // Indices into `cellOriTrans`, read from a piece's name: 0 to 2 go to `iceboxCell`, 3 to
    // `checkCell`.
    static constexpr int kSpoiler = 0, kLastItem = 2, kPlug = 3;
    static constexpr float kGlideSeconds = 0.3f, kPanBackSeconds = 0.5f, kTopSeconds = 0.5f;
    /// Of `sprites`.
    enum Cable { kUnplugged, kPlugged };

    Ref<OperateCell> checkCell, iceboxCell, mouseCell, onceCell;
    Ref<Node> controlTarget;
    Ref<Node> canWinAn, iceAn, topSpawnAn, iceFalseAn, iceTrueAn, onceWinAn;
    Ref<Node> iceTop, onceTarget, lightTran;
    Ref<Image> lineImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans, cellOriTrans;
    /// How far `controlTarget` goes for each unit that the fingers go.
    float speed = 1;

    // The pan's last reference: `offset1` is a local position of `controlTarget`, `preP` the
    // pointer that belongs to it. They have to be renewed together.
    Vec2 offset1, preP;
    /// Things in the machine.
    int state = 0;
    // Both turn true at the end of a glide, not at the drop that starts it.
    bool onceReady = false, powerReady = false;
    std::optional<Vec2> ctrlOriPos;
    std::vector<RoutineHandle> glides_;

    void Bind(Fields& f) override {
        f("checkCell", checkCell)("iceboxCell", iceboxCell)("mouseCell", mouseCell)("onceCell", onceCell);
        f("controlTarget", controlTarget)("canWinAn", canWinAn)("iceAn", iceAn)("topSpawnAn", topSpawnAn);
        f("iceFalseAn", iceFalseAn)("iceTrueAn", iceTrueAn)("onceWinAn", onceWinAn);
        f("iceTop", iceTop)("onceTarget", onceTarget)("lightTran", lightTran)("lineImg", lineImg);
        f("sprites", sprites)("cellTrans", cellTrans)("cellOriTrans", cellOriTrans)("speed", speed);
        f.State("state", state).State("onceReady", onceReady).State("powerReady", powerReady);
    }
    void Init() override {
        Puzzle::Init();
        // Recorded on the first start only; a later one may find `controlTarget` panned away, and
        // would take that for its home.
        if (!ctrlOriPos) {
            ctrlOriPos = controlTarget->Position();
            RequireIndexNames(cellTrans, "cellTrans");
            if (cellOriTrans.size() < cellTrans.size()) Log::Error("Level_176 needs a start for every piece");
        }
        // Has to come before the pieces are placed: a glide still running would drag its node off
        // the start again, and its callback could count towards the new try.
        for (RoutineHandle& glide : glides_) glide.Stop();
        glides_.clear();
        for (std::size_t i = 0; i < cellTrans.size() && i < cellOriTrans.size(); ++i) {
            cellTrans[i]->SetActive(true);
            cellTrans[i]->SetPosition(cellOriTrans[i]->Position());
            cellTrans[i]->SetHittable(true);
        }
        controlTarget->SetPosition(*ctrlOriPos);
        ShowCable(kUnplugged);
        Deactivate({onceTarget, iceTop, lightTran});
        state = 0;
        onceReady = powerReady = false;
        onceCell->GetNode().SetHittable(true);
    }

    void OnPress() override {
        if (target != mouseCell) return;
        preP = Input::I().Pointer();
        offset1 = controlTarget->LocalPosition();
    }
    void OnDrag() override {
        LevelBase::OnDrag();
        const Vec2 pointer = Input::I().Pointer();
        if (target == mouseCell && Input::I().Touches().size() > 1) {
            // The fingers' travel in the units that the pan is measured in.
            const Ref<Node> frame = controlTarget->Parent();
            // Both points are converted before subtracting, so the parent's own offset cancels out
            // and only its scale and rotation count.
            const Vec2 travel = frame ? frame->ToLocal(pointer) - frame->ToLocal(preP) : pointer - preP;
            controlTarget->SetLocalPosition(offset1 + travel * speed);
            // Each step starts from the last one. With `speed` 2, travel of 10 and then 5 moves
            // the target 20 and then 10; without the renewal the first 10 would count again.
            preP = pointer;
            offset1 = controlTarget->LocalPosition();
        } else if (target == onceCell) {
            onceTarget->SetActive(true);
            onceTarget->SetPosition(pointer);
        }
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        if (target == onceCell) PullOut();
        // The limit keeps `cellOriTrans[*n]` in range; a target with no such index, `mouseCell`
        // for one, ends here.
        const std::optional<std::size_t> n = IndexInName(target->GetNode(), cellOriTrans.size());
        if (!n) return;
        const Ref<Node> piece = target;
        if (*n <= kLastItem) {
            if (PieceUnder(piece) != iceboxCell) return Move(piece, cellOriTrans[*n]);
            if (*n == kSpoiler) mask = true;
            // The callback keeps its own `piece`, as `target` may have changed by the time the
            // glide ends.
            Move(piece, iceAn, {this, [this, piece, spoilt = *n == kSpoiler] {
                                    piece->SetActive(false);
                                    if (spoilt) return FailAndRestart();
                                    ++state;
                                    CheckEnding();
                                }});
        } else if (*n == kPlug) {
            if (UiHitted(piece->Position(), 0) != checkCell) return Move(piece, cellOriTrans[kPlug]);
            piece->SetHittable(false);
            Move(piece, canWinAn, {this, &Level_176::PowerUp});
        }
    }

    void PullOut() {
        // One pull for each try; `Init` makes the cell hittable again.
        onceCell->GetNode().SetHittable(false);
        Move(onceTarget, onceWinAn, {this, [this] { onceReady = true; }});
    }
    void PowerUp() {
        ShowCable(kPlugged);
        glides_.push_back(Glide(controlTarget, *ctrlOriPos, kPanBackSeconds));
        powerReady = true;
        lightTran->SetActive(true);
        CheckEnding();
    }
    void CheckEnding() {
        // With items 1 and 2 in, `state` is 2, but without power this returns; `PowerUp` then
        // calls again and gets through.
        if (state <= 1 || !powerReady) return;
        iceTop->SetPosition(topSpawnAn->Position());
        iceTop->SetActive(true);
        mask = true;
        // Read once, as `iceTop` comes out: an `onceTarget` still gliding into place counts as
        // absent.
        if (onceReady) {
            win = true;
            Move(iceTop, iceTrueAn, {this, [this] { Solve(); }}, kTopSeconds);
        } else {
            Move(iceTop, iceFalseAn, {this, [this] { FailAndRestart(); }}, kTopSeconds);
        }
    }

    void ShowCable(Cable cable) {
        lineImg->SetSprite(sprites.at(cable));
        lineImg->SetNativeSize();
    }
    /// Towards an object that may itself be moving.
    void Move(Ref<Node> node, Ref<Node> to, Callback<> done = {}, float seconds = kGlideSeconds) {
        // The handle is kept so that `Init` can stop the move.
        glides_.push_back(StartRoutine(MoveTo(node, to, seconds, std::move(done))));
    }
};
TRICKLET_COMPONENT(Level_176);

}  // namespace tricklet
