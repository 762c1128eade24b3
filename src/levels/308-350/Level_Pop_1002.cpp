#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The sun `sunCell`, dropped within `sunDisLimit` of its mark `sunTarRect` (measured between anchored
/// positions), settles there, and its halo `sunHaloImg` starts to pulse from `haloCol` to white at
/// `haloAlpha`, `haloSp` seconds each way, for as long as the level lasts. At the end of the first pulse the
/// man `man1Img` changes, and the answer `result` may be tapped; until then the level takes no input. Let go
/// elsewhere, the sun goes back to `textLan` with a cross. Pieces named "glass" come off when dragged away;
/// decoys named by their index glide home with a cross.
class Level_Pop_1002 : public Puzzle {
    enum Picture { kBefore, kAfter };
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr std::string_view kGlass = "glass";

    Ref<OperateCell> sunCell, result;
    std::vector<Ref<Node>> glasses, cellTrans;
    Color haloCol{1, 1, 1, 0};
    Ref<Node> textLan, sunTarRect;
    Ref<Image> sunHaloImg, man1Img;
    std::vector<Sprite> sprites;
    float sunDisLimit = 200, haloSp = 0.6f, haloAlpha = 0.9f;

    /// The halo's first pulse is over.
    bool canWin = false;
    NamedHomes cellPos;
    bool recorded_ = false;
    Tween tweener;

    void Bind(Fields& f) override {
        f("sunCell", sunCell)("result", result)("glasses", glasses)("cellTrans", cellTrans)("haloCol",
                                                                                            haloCol);
        f("textLan", textLan)("sunTarRect", sunTarRect)("sunHaloImg", sunHaloImg)("man1Img", man1Img);
        f("sprites", sprites)("sunDisLimit", sunDisLimit)("haloSp", haloSp)("haloAlpha", haloAlpha);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        sunCell->SetPosition(textLan->Position());
        sunCell->CanMove = true;
        // The decoys' places are taken once; they are not put back.
        if (!std::exchange(recorded_, true)) cellPos.PutBack(cellTrans, "cellTrans");
        tweener.Kill();
        sunHaloImg->SetActive(false);
        sunHaloImg->SetColor(haloCol);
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
            if (Distance(sunCell->AnchoredPosition(), sunTarRect->AnchoredPosition()) <= sunDisLimit) {
                sunCell->CanMove = false;
                mask = true;
                Glide(sunCell, sunTarRect->Position(), kMoveSeconds, {this, [this] { Shine(); }});
            } else {
                Glide(sunCell, textLan->Position(), kMoveSeconds);
                Fail(sunCell);
            }
        } else if (target->Name() == kGlass) {
            target->SetActive(false);
        } else if (const std::optional<Vec2> home = cellPos.Of(target)) {
            Glide(target, *home, kMoveSeconds);
            Fail(target);
        }
    }

    /// The halo pulses on for good; the level opens again when the first pulse has come and gone.
    void Shine() {
        sunHaloImg->SetActive(true);
        tweener = Animate(sunHaloImg)
                      .Tint({1, 1, 1, haloAlpha}, haloSp)
                      .SetLoops(-1, Loop::Yoyo)
                      .OnStepComplete([this] {
                          if (canWin) return;
                          mask = false;
                          canWin = true;
                          Dress(kAfter);
                          Cue("sunny");
                      });
    }
    void Dress(Picture picture) {
        man1Img->SetSprite(sprites.at(picture));
        man1Img->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_Pop_1002);

}  // namespace tricklet
