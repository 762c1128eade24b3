/*
 * Runs a drag puzzle in which a rightward rub on the bag releases the piece that wins. OnErasure
 * opens the bag and brings the cap out, and OnRelease then sorts each dropped piece by what lies
 * under it. Wrong drops lead to ResetCell, directly or after a flight to the bird. Startle and
 * Settle switch the bird between its two pictures, and Settle runs as the callback of Fail.
 */
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `bagCell` to the right: it opens, and `capCell` comes out to the place of entry 5 of `cellTrans`. The
/// cap on `manCell` wins. Anything else given to the man or the bag is thrown at `birdCell`, which takes off,
/// and goes home with a cross; so does a tap on the bird.
///
/// The pieces of `cellTrans` are named by their index.
class Level_171 : public Puzzle {
    // An index from zero, so `cellTrans` needs at least six entries; with fewer, `at` throws in
    // CapPlace.
    static constexpr std::size_t kCapPlace = 5;
    enum Picture { kBare, kCapped };

    Ref<OperateCell> bagCell, capCell, manCell, birdCell;
    Ref<Node> bag1, bag2, winAn, birdIdle, birdFly;
    Ref<Image> manImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("bagCell", bagCell)("bag1", bag1)("bag2", bag2)("capCell", capCell)("manCell", manCell);
        f("manImg", manImg)("sprites", sprites)("winAn", winAn)("birdCell", birdCell)("birdIdle", birdIdle);
        f("birdFly", birdFly)("cellTrans", cellTrans);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        manImg->SetSprite(sprites.at(kBare));
        // A restart may come while the bird is still flying.
        Settle();
        Activate(bag1);
        Deactivate(bag2);
        PutHome(cellTrans);
        Deactivate(capCell);
        bagCell->GetNode().SetHittable(true);
    }

    void OnErasure() override {
        if (target != bagCell || win || swipe.currentVector != slideVector::right) return;
        Deactivate(bag1);
        Activate(bag2);
        // The bag opens once a round: running these steps again would put the cap back at the bag.
        bagCell->GetNode().SetHittable(false);
        capCell->SetPosition(bag1->Position());
        Activate(capCell);
        // The cap can't be grabbed in mid-glide; the callback makes it hittable again on arrival.
        capCell->GetNode().SetHittable(false);
        Glide(capCell, CapPlace(), 0.5f, {this, [this] { capCell->GetNode().SetHittable(true); }});
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || cell != birdCell) return;
        Startle();
        Fail(birdCell, {this, &Level_171::Settle});
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (target == capCell) {
            if (under == manCell) {
                capCell->GetNode().SetHittable(false);
                Glide(capCell, winAn->Position(), 0.5f, {this, [this] {
                                                             Deactivate(capCell);
                                                             manImg->SetSprite(sprites.at(kCapped));
                                                             Solve({}, 1);
                                                         }});
            } else {
                // No Settle here, since a misplaced cap doesn't startle the bird, even when
                // dropped on it.
                Fail(capCell);
                Glide(capCell, CapPlace(), 0.5f);
            }
        } else if (target == bagCell || target == birdCell || target == manCell) {
            return;
        } else if (under == birdCell) {
            Startle();
            ResetCell(target);
        } else if (under != manCell && under != bagCell) {
            ResetCell(target);
        } else {
            // Not wanted: thrown at the bird.
            const Ref<OperateCell> thrown = target;
            // The callback runs after the glide, when `target` may be another piece, so it keeps
            // its own reference.
            Glide(thrown, birdCell->Position(), 0.5f, {this, [this, thrown] {
                                                           Startle();
                                                           ResetCell(thrown);
                                                       }});
        }
    }

    // A piece whose name gives no index into `cellTrans` stays where it was dropped, without a
    // cross.
    void ResetCell(Ref<OperateCell> piece) {
        if (!IndexInName(piece->GetNode(), cellTrans.size())) return;
        Fail(piece, {this, &Level_171::Settle});
        SendHome(piece, 0.3f);
    }
    void Startle() {
        Deactivate(birdIdle);
        Activate(birdFly);
    }
    void Settle() {
        Activate(birdIdle);
        Deactivate(birdFly);
    }
    // Uses the entry's home, not its current position, so dragging that piece away doesn't move
    // the cap's place.
    Vec2 CapPlace() { return HomeOf(cellTrans.at(kCapPlace)); }
};
TRICKLET_COMPONENT(Level_171);

}  // namespace tricklet
