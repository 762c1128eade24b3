#include "levels/kit/Decoys.h"
#include "levels/kit/HeldWay.h"

namespace tricklet {

/// The make-up `huazhuang` waits unseen in the box `hezi` until the phone is turned upside down: then it
/// slides out to `targetPos`. Dropped on `lady`, it is used up while the frames `yun` play, she shows
/// `childrens[1]`, then `man` does and `heart` appears; tapping the heart wins. Dropped anywhere else it
/// slides back to `targetPos` with a cross there. Taps on anything else, and dropped decoys, show a cross.
class Level_334 : public DecoyPuzzle {
    enum Picture { kBefore, kAfter };
    static constexpr float kSlideSeconds = 0.5f, kBackSeconds = 0.5f, kUsedUpSeconds = 0.2f;
    static constexpr float kMakingUpSeconds = 1.5f, kManAfter = 0.5f;

    Ref<OperateCell> lady, man, hezi, huazhuang, heart;
    Ref<Node> targetPos, oldPos;
    std::vector<Ref<Node>> yun;

    /// The lady has the make-up; it has slid out of the box.
    bool canWin = false, slide = false;
    float timer = 0;
    int index = 0;
    float interval = 0.3f;
    /// The frames are cycling.
    bool showAn = false;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("lady", lady)("man", man)("hezi", hezi)("huazhuang", huazhuang)("heart", heart);
        f("targetPos", targetPos)("yun", yun)("oldPos", oldPos);
        f.State("canWin", canWin)("slide", slide)("showAn", showAn);
    }
    void Start() override {
        std::vector<Ref<Node>> kept{hezi, huazhuang};
        kept.insert(kept.end(), gongJuCell.begin(), gongJuCell.end());
        InitLimitCells(kept);
    }
    void Init() override {
        Puzzle::Init();
        canWin = slide = showAn = false;
        index = 0;
        Deactivate(heart);
        Deactivate(yun);
        Animate(huazhuang).Kill();
        Deactivate(huazhuang);
        huazhuang->SetPosition(oldPos->Position());
        huazhuang->SetScale(1);
        PutDecoysBack(true);
        ShowPicture(lady, kBefore);
        ShowPicture(man, kBefore);
    }

    static void ShowPicture(const Ref<OperateCell>& figure, Picture picture) {
        ActivateOnly(Nodes(figure->childrens), picture);
    }
    void Tick() {
        timer = 0;
        index = (index + 1) % static_cast<int>(yun.size());
        ActivateOnly(yun, index);
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (showAn) {
            timer += Time::kStep;
            if (timer >= interval) Tick();
        }
        if (win || mask || canWin || slide || PhoneHeld() != HeldWay::UpsideDown) return;
        slide = true;
        hezi->CanMove = false;
        huazhuang->SetActive(true);
        huazhuang->GetNode().BringToFront();
        Cue("slid");
        StartRoutine(MoveTo(huazhuang, targetPos, kSlideSeconds));
    }
    void OnRelease() override {
        if (win || !target || ReturnDecoy() || target != huazhuang) return;
        if (PieceUnder(huazhuang) == lady) {
            canWin = true;
            Animate(huazhuang).Scale(0, kUsedUpSeconds).SetEase(Ease::InBack);
            FreezeDecoys();
            StartRoutine(Wait1S());
        } else {
            StartRoutine(MoveTo(huazhuang, targetPos, kBackSeconds));
            Fail(targetPos->Position());
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win) return;
        if (cell == heart && canWin) {
            Solve(AnchorOf(heart));
        } else if (cell) {
            Fail(cell->Position());
        }
        target = {};
    }

    /// She makes herself up, and he sees her.
    Routine Wait1S() {
        index = 0;
        showAn = true;
        co_yield Seconds{kMakingUpSeconds};
        Deactivate(yun);
        showAn = false;
        ShowPicture(lady, kAfter);
        co_yield Seconds{kManAfter};
        ShowPicture(man, kAfter);
        Activate(heart);
    }
};
TRICKLET_COMPONENT(Level_334);

}  // namespace tricklet
