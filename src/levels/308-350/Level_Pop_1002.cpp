#include "levels/kit/IndexNames.h"
#include "levels/kit/SunPuzzle.h"

namespace tricklet {

/// The sun, dropped near enough to its mark, settles there and its halo pulses for as long as the level
/// lasts (see `SunPuzzle`; its start is `textLan`). At the end of the first pulse the man `man1Img` changes,
/// and the answer `result` may be tapped; until then the level takes no input. Let go elsewhere, the sun
/// goes back with a cross. Pieces named "glass" come off when dragged away; decoys named by their index
/// glide home with a cross.
class Level_Pop_1002 : public SunPuzzle {
    enum Picture { kBefore, kAfter };
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr std::string_view kGlass = "glass";

    Ref<OperateCell> result;
    std::vector<Ref<Node>> glasses, cellTrans;
    Ref<Image> man1Img;
    std::vector<Sprite> sprites;

    /// The halo's first pulse is over.
    bool canWin = false;
    NamedHomes cellPos;
    bool recorded_ = false;

    void Bind(Fields& f) override {
        BindSun(f, "textLan");
        f("result", result)("glasses", glasses)("cellTrans", cellTrans)("man1Img", man1Img)("sprites",
                                                                                            sprites);
        f.State("canWin", canWin);
    }
    void Init() override {
        SunPuzzle::Init();
        canWin = false;
        ResetSun();
        // The decoys' places are taken once; they are not put back.
        if (!std::exchange(recorded_, true)) cellPos.PutBack(cellTrans, "cellTrans");
        Activate(glasses);
        Dress(kBefore);
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask) return;
        if (canWin && target == result) {
            Solve(result->Position());
        } else if (cell) {
            Fail(cell->Position());
        }
        target = {};
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || !target) return;
        if (target == sunCell && !canWin) {
            if (!SunPlaced()) return RejectSun();
            mask = true;
            SettleSun([this] { Shone(); });
        } else if (target->Name() == kGlass) {
            target->SetActive(false);
        } else if (const std::optional<Vec2> home = cellPos.Of(target)) {
            Glide(target, *home, kMoveSeconds);
            Fail(target);
        }
    }

    /// The level opens again when the halo's first pulse has come and gone.
    void Shone() {
        if (canWin) return;
        mask = false;
        canWin = true;
        Dress(kAfter);
        Cue("sunny");
    }
    void Dress(Picture picture) {
        man1Img->SetSprite(sprites.at(picture));
        man1Img->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_Pop_1002);

}  // namespace tricklet
