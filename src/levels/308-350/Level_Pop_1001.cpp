#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The first time that the phone is held upside down (0.7 g towards the top of the screen or more), the
/// piece `girlResultCell` comes out and slides from `girlResultAnchors[0]` to `[1]`. Dropped on
/// `girlCheckCell`, it makes the girl think it over, her `girlCloud` flipping three times, until she and the
/// man change and the answer `resultCell` shows, to be taken. Any other piece let go is a cross; the decoys
/// `cellTrans`, named by their index, glide home.
class Level_Pop_1001 : public Puzzle {
    enum Picture { kManBefore, kManAfter, kGirlBefore, kGirlAfter };
    static constexpr float kUpsideDown = 0.7f, kSlideSeconds = 0.5f, kThinkSeconds = 0.3f,
                           kHomeSeconds = 0.5f;
    static constexpr float kWinDelay = 1;

    Ref<OperateCell> resultCell, girlCheckCell, girlResultCell;
    Ref<Image> manImg, girlImg, girlCloud;
    std::vector<Ref<Node>> girlResultAnchors, cellTrans;
    std::vector<Sprite> sprites;

    /// The phone has been turned, and the piece has come.
    bool canWin = false;
    NamedHomes cellPos;
    Tween seq;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("girlCheckCell", girlCheckCell)("girlResultCell", girlResultCell);
        f("manImg", manImg)("girlImg", girlImg)("girlCloud", girlCloud)("girlResultAnchors",
                                                                        girlResultAnchors);
        f("cellTrans", cellTrans)("sprites", sprites);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        cellPos.PutBack(cellTrans, "cellTrans");
        seq.Kill();
        Animate(girlResultCell).Kill();
        girlResultCell->SetActive(false);
        girlCloud->SetActive(false);
        Dress(manImg, kManBefore);
        Dress(girlImg, kGirlBefore);
    }
    /// Watches for the turn also while the level is locked, as long as it is neither solved nor masked.
    void Update() override {
        Puzzle::Update();
        if (win || mask || canWin || Gravity().y < kUpsideDown) return;
        canWin = true;
        Cue("upturned");
        girlResultCell->SetPosition(girlResultAnchors.at(0)->Position());
        girlResultCell->SetActive(true);
        Animate(girlResultCell).Move(girlResultAnchors.at(1)->Position(), kSlideSeconds);
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask) return;
        if (target == girlResultCell && PieceUnder(girlResultCell) == girlCheckCell) {
            Think();
        } else if (target == resultCell) {
            Solve(resultCell, kWinDelay);
        } else {
            Fail(content);
            if (const std::optional<Vec2> home = cellPos.Of(target)) Glide(target, *home, kHomeSeconds);
        }
    }

    /// She weighs it up, and makes up her mind.
    void Think() {
        Deactivate({girlResultCell, girlCheckCell});
        seq.Kill();
        girlCloud->SetActive(true);
        girlCloud->SetScale(1);
        const auto mirror = [this](float x) { return [this, x] { girlCloud->SetScale({x, 1}); }; };
        seq = Sequence()
                  .AppendInterval(kThinkSeconds)
                  .AppendCallback(mirror(-1))
                  .AppendInterval(kThinkSeconds)
                  .AppendCallback(mirror(1))
                  .AppendInterval(kThinkSeconds)
                  .AppendCallback(mirror(-1))
                  .OnComplete([this] {
                      girlCloud->SetActive(false);
                      Dress(girlImg, kGirlAfter);
                      Dress(manImg, kManAfter);
                      resultCell->SetActive(true);
                      Cue("decided");
                  });
    }
    void Dress(const Ref<Image>& image, Picture picture) {
        image->SetSprite(sprites.at(picture));
        image->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_Pop_1001);

}  // namespace tricklet
