/*
 * Takes the player through a chain of steps in which each unlocks the next: rubbing brings out the
 * chick, the chick changes the monkey's state, and that state lets an item end the level. The rub
 * handler counts down and reveals the chick, while the release handler reads the state to decide
 * what a drop means. Init puts the pieces, pictures and counters back to the start.
 */
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `henResult` fast and `chickCell` comes out; the chick dropped on `monkeyCell` brings the monkey
/// forward, and then any of the items named "0" to "3" dropped on it makes it swing away. Cues "out"
/// when the chick comes out and "befriended" when the monkey has it.
class Level_161 : public Puzzle {
    // The values index `sprites` through at(), so a list that is too short throws instead of
    // reading past its end.
    enum Picture { kMonkey, kMonkeyWithChick, kPigFace, kPigFaceWon, kEFace, kEFaceWon };
    // Moves forward only, until Init sets it back to kAlone; releases outside the first two states
    // move no piece home.
    enum State { kAlone, kHasChick, kWon };
    static constexpr std::size_t kItems = 4;

    Ref<OperateCell> henResult, chickCell, monkeyCell;
    Ref<Node> chickOriAn, chickShowAn, monkeyOriAn, monkeyShowAn, winMonkeyTran, winAn;
    Ref<Image> monkeyImg, pigFaceImg, eFaceImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    /// The pieces that go home, each named by its index here; the items come first.
    std::vector<Ref<Node>> cellTrans;
    /// Put second in their parents' drawing order at every `Init`.
    std::vector<Ref<Node>> tickTrans;
    /// Fast rubs needed, less one.
    int shakeL = 4;

    // Rubs left before the chick appears; it starts at `shakeL` and must drop below zero.
    int shaking = 0;
    State state = kAlone;
    bool showChick = false;

    void Bind(Fields& f) override {
        f("henResult", henResult)("chickCell", chickCell)("chickOriAn", chickOriAn)("chickShowAn",
                                                                                    chickShowAn);
        f("monkeyCell", monkeyCell)("monkeyImg", monkeyImg)("monkeyOriAn", monkeyOriAn)("monkeyShowAn",
                                                                                        monkeyShowAn);
        f("winMonkeyTran", winMonkeyTran)("winAn", winAn)("pigFaceImg", pigFaceImg)("eFaceImg", eFaceImg);
        f("sprites", sprites)("cellTrans", cellTrans)("tickTrans", tickTrans)("shakeL", shakeL);
        f.State("showChick", showChick);
        f.State("state", state);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        InitLimitCells({chickCell});
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        // SwingAway hides the item it was given, so the pieces have to be shown again on a
        // restart.
        Activate(cellTrans);
        for (const Ref<Node>& node : tickTrans) node->SetSiblingIndex(1);
        Deactivate(chickCell);
        state = kAlone;
        shaking = shakeL;
        showChick = false;
        ShowMonkey(kMonkey);
        monkeyImg->SetPosition(monkeyOriAn->Position());
        Deactivate(winMonkeyTran);
        pigFaceImg->SetSprite(sprites.at(kPigFace));
        eFaceImg->SetSprite(sprites.at(kEFace));
    }
    void OnErasureWithSpLimit() override {
        // The tests run left to right, so only rubs on the hen while the chick is hidden lower the
        // count. With `shakeL` at 4 it goes 3, 2, 1, 0, -1, and the fifth rub passes.
        if (target != henResult || showChick || --shaking >= 0) return;
        showChick = true;
        shaking = shakeL;
        chickCell->SetPosition(chickOriAn->Position());
        Activate(chickCell);
        Glide(chickCell, chickShowAn->Position(), 0.5f);
        Cue("out");
    }
    void OnPress() override {
        // Draws the held item over its siblings while it is dragged; a missed drop puts it back at
        // index 1.
        if (target && state == kHasChick && IsItem(target)) target->GetNode().BringToFront();
    }
    void OnRelease() override {
        if (!target) return;
        if (target == chickCell) {
            // A chick dropped anywhere else stays there without a cross, and can be picked up and
            // tried again.
            if (state == kAlone && PieceUnder(chickCell) == monkeyCell) TakeChick();
        } else if (target != henResult) {
            if (state == kHasChick) {
                if (PieceUnder(target) == monkeyCell) {
                    SwingAway(target);
                } else if (IsItem(target)) {
                    target->GetNode().SetSiblingIndex(1);
                    Reject(target, 0.3f);
                }
            } else if (state == kAlone) {
                Reject(target, 0.3f);
            }
        }
        target = nullptr;
        // Refilling the count at each release means the rubs must all come within one touch.
        shaking = shakeL;
    }

    static bool IsItem(Ref<OperateCell> piece) { return IndexInName(piece->GetNode(), kItems).has_value(); }
    void ShowMonkey(Picture picture) {
        monkeyImg->SetSprite(sprites.at(picture));
        // Fits the image to the new sprite, which would otherwise be stretched to the size set for
        // the previous one.
        monkeyImg->SetNativeSize();
    }
    // Advancing the state is what makes later releases test for a drop on the monkey, and stops
    // the chick from being taken twice.
    void TakeChick() {
        state = kHasChick;
        ShowMonkey(kMonkeyWithChick);
        monkeyImg->SetPosition(monkeyShowAn->Position());
        Deactivate(chickCell);
        Cue("befriended");
    }
    void SwingAway(Ref<OperateCell> given) {
        Decide();
        Deactivate({given, monkeyImg});
        // The swinging figure starts where the monkey stood, so the swap shows no jump.
        winMonkeyTran->SetPosition(monkeyImg->Position());
        Activate(winMonkeyTran);
        // Turn and glide both last 0.5 s and so end together; the faces change and the level is
        // solved only after that.
        Animate(winMonkeyTran).Rotate(winAn->Rotation(), 0.5f);
        Glide(winMonkeyTran, winAn->Position(), 0.5f, {this, [this] {
                                                           pigFaceImg->SetSprite(sprites.at(kPigFaceWon));
                                                           eFaceImg->SetSprite(sprites.at(kEFaceWon));
                                                           state = kWon;
                                                           Solve({}, 1);
                                                       }});
    }
};
TRICKLET_COMPONENT(Level_161);

}  // namespace tricklet
