#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `checkCEll`, and `resultCell` comes out at `oriPOs` and lands on `showPos`; drop it on `resultCell2`
/// and it settles at `winPos`, the box `boxImg` shows its second picture and `messObj` appears. Only the
/// first rub counts. A piece of `cellTrans` dropped anywhere else goes home with a cross.
class Level_212 : public Puzzle {
    enum Picture { kClosed, kWon };
    static constexpr float kGlideSeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> resultCell, resultCell2, checkCEll;
    Ref<Node> winPos, oriPOs, showPos, messObj;
    Ref<Image> boxImg;
    /// For `boxImg`, in the order of `Picture`.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    /// The piece has been rubbed out.
    bool canWin = false;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("resultCell2", resultCell2)("checkCEll", checkCEll)("winPos", winPos);
        f("oriPOs", oriPOs)("showPos", showPos)("boxImg", boxImg)("messObj", messObj)("sprites", sprites);
        f("cellTrans", cellTrans);
        f.State("canWin", canWin);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        PutHome(cellTrans);
        ShowBox(kClosed);
        Deactivate({messObj, resultCell});
    }
    /// The cushion gives under a finger, and with every stroke of a rub; the scene hears "felt", and "found"
    /// once the piece is out.
    void OnPress() override {
        Puzzle::OnPress();
        if (target == checkCEll) Cue("felt");
    }
    void OnErasure() override {
        Puzzle::OnErasure();
        if (target != checkCEll) return;
        Cue("felt");
        if (canWin) return;
        canWin = true;
        Cue("found");
        resultCell->SetPosition(oriPOs->Position());
        resultCell->GetNode().SetActive(true);
        Glide(resultCell, showPos->Position(), kGlideSeconds);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target) return;
        if (target == resultCell && PieceUnder(resultCell) == resultCell2) {
            Decide();
            Glide(resultCell, winPos->Position(), kGlideSeconds, {this, [this] {
                                                                      ShowBox(kWon);
                                                                      messObj->SetActive(true);
                                                                      Solve(resultCell, kWinDelay);
                                                                  }});
        } else if (!win && IndexInName(target, cellTrans.size())) {
            Reject(target, kGlideSeconds);
        }
    }

    void ShowBox(Picture picture) {
        boxImg->SetSprite(sprites.at(picture));
        boxImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_212);

}  // namespace tricklet
