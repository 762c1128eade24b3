#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A tap on the word `textCell` wins, at any time; a tap on any other piece is a cross. The sun `resultSun`
/// dropped over one of the points `lAn`, `rAn` and `tAn` darkens the scene once, after which the duck
/// `duckTran` flies from `duckOri` to `winAnchor`. Other pieces of `cellTrans` let go fly home; they are
/// named by index.
class Level_220 : public Puzzle {
    Ref<OperateCell> resultSun, textCell;
    /// The answer's text, when it is not a word of the question.
    Ref<Text> tText;
    Ref<Image> maskImg;
    Ref<Node> circleImg, winAnchor, lAn, rAn, tAn, duckTran, duckOri;
    Color mskTargetCol{0, 0, 0, 0.5f};
    std::vector<Ref<Node>> cellTrans;

    bool dark = false;

    void Bind(Fields& f) override {
        f("resultSun", resultSun)("textCell", textCell)("maskImg", maskImg)("circleImg", circleImg);
        f.Optional("tText", tText);
        f("mskTargetCol", mskTargetCol)("winAnchor", winAnchor)("lAn", lAn)("rAn", rAn)("tAn", tAn);
        f("duckTran", duckTran)("duckOri", duckOri)("cellTrans", cellTrans);
        f.State("dark", dark);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        dark = false;
        PutHome(cellTrans);
        Animate(maskImg).Kill();
        maskImg->SetColor({0, 0, 0, 0});
        duckTran->SetActive(false);
        circleImg->SetWidth(AnswerWidth() + 80);
        circleImg->SetActive(false);
    }

    /// As measured: a word of the question is a piece that lies exactly on its letters.
    float AnswerWidth() const { return tText ? tText->PreferredWidth() : textCell->GetNode().Size().x; }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        if (cell == textCell) {
            circleImg->SetActive(true);
            Solve(textCell, 1);
        } else {
            Fail(cell);
        }
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || mask) return;
        if (!dark && std::ranges::any_of(std::array{lAn, rAn, tAn}, [this](const Ref<Node>& point) {
                return UiHitted(point->Position(), 0) == resultSun;
            })) {
            Darken();
        }
        if (target == textCell) return;
        if (IndexInName(target->GetNode(), cellTrans.size())) SendHome(target, 0.3f);
    }
    /// Night falls, and then the duck comes.
    void Darken() {
        dark = true;
        Cue("dusk");
        Animate(maskImg).Tint(mskTargetCol, 1).OnComplete([this] {
            duckTran->SetPosition(duckOri->Position());
            duckTran->SetActive(true);
            Glide(duckTran, winAnchor->Position(), 1);
        });
    }
};
TRICKLET_COMPONENT(Level_220);

}  // namespace tricklet
