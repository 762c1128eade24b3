#include "engine/Log.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A cat lies on the key. Three taps on the peeking mouse `mouseCell`, none more than `timeCold` after the
/// one before, send the mouse running from `mouseOri` to `mouseRun`, and the cat after it to `catRun`; then a
/// tap on the key wins. A tap on anything else is a cross, and does not break a series. `tapMarks` show how
/// far a series has got, and one that lapses a tap short cues "nearMiss".
///
/// The pieces of `cellTrans` that can be dragged are named by their index there. Piece "0" let go on the cat
/// is eaten; any other snaps back with a cross. `sprites`: the cat at rest, and running.
class Level_329 : public Puzzle {
    enum Picture { kCatRest, kCatRun };
    static constexpr int kRunTaps = 3;
    /// Where piece "0" goes among its siblings once the cat is off.
    static constexpr int kBehindIndex = 11;
    static constexpr float kBack = 0.5f, kEaten = 0.2f;

    Ref<OperateCell> keyCell, mouseCell, catCell;
    Ref<Node> mouseOri, mouseTran, mouseRun, catRun;
    std::vector<Ref<Node>> cellTrans, tapMarks;
    float catRunSp = 1, mouseRunSp = 0.8f, timeCold = 0.6f;
    Ref<Image> catImg;
    std::vector<Sprite> sprites;

    bool mouClick = false;
    int mIndex = 0;
    float timmer = 0;
    std::vector<Vec2> oriPos;

    void Bind(Fields& f) override {
        f("keyCell", keyCell)("mouseCell", mouseCell)("catCell", catCell)("mouseOri", mouseOri);
        f("mouseTran", mouseTran)("mouseRun", mouseRun)("catRun", catRun)("cellTrans", cellTrans);
        f("catRunSp", catRunSp)("mouseRunSp", mouseRunSp)("timeCold", timeCold)("catImg", catImg);
        f("sprites", sprites)("tapMarks", tapMarks);
        f.State("mIndex", mIndex)("mouClick", mouClick);
    }
    void Start() override {
        // The entries that are dragged are named by their place; the others, such as the cat, by what they
        // are.
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            const std::string& name = cellTrans[i]->Name();
            if (name.find_first_not_of("0123456789") == std::string::npos &&
                IndexInName(cellTrans[i], cellTrans.size()) != i)
                Log::Error("\"{}\" is entry {} of cellTrans, and must be named \"{}\"", name, i, i);
        }
    }
    void Init() override {
        Puzzle::Init();
        mouClick = false;
        mIndex = 0;
        timmer = 0;
        if (oriPos.empty())
            for (const Ref<Node>& piece : cellTrans) oriPos.push_back(piece->Position());
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            Animate(cellTrans[i]).Kill();
            cellTrans[i]->SetScale(1);
            cellTrans[i]->SetPosition(oriPos[i]);
        }
        if (!cellTrans.empty()) cellTrans.front()->BringToFront();
        Deactivate(mouseTran);
        catImg->GetNode().SetScale({1, 1});
        DrawCat(kCatRest);
        mouseCell->GetNode().SetHittable(true);
        ActivateFirst(tapMarks, 0);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask || !mouClick) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        if (mIndex == kRunTaps - 1) Cue("nearMiss");
        mIndex = 0;
        timmer = 0;
        mouClick = false;
        ActivateFirst(tapMarks, 0);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        if (cell == keyCell) return Solve(content, 0.5f);
        if (cell != mouseCell) {
            Fail(cell);
            target = {};
            return;
        }
        mouClick = true;
        timmer = 0;
        ActivateFirst(tapMarks, ++mIndex);
        if (mIndex == kRunTaps) RunOff();
    }
    void OnRelease() override {
        if (win || mask || !target) return;
        const std::optional<std::size_t> n = IndexInName(target, cellTrans.size());
        if (!n) return;
        if (*n == 0 && PieceUnder(target) == catCell) {
            Animate(target).Scale(0, kEaten).SetEase(Ease::InBack);
            Cue("fed");
            return;
        }
        StartRoutine(MoveTo(target, oriPos[*n], kBack));
        Fail(target);
    }

    void RunOff() {
        mouseCell->GetNode().SetHittable(false);
        ActivateFirst(tapMarks, 0);
        if (!cellTrans.empty()) cellTrans.front()->SetSiblingIndex(kBehindIndex);
        Deactivate(mouseTran);
        Animate(mouseTran).Kill();
        mouseTran->SetPosition(mouseOri->Position());
        Activate(mouseTran);
        Cue("chase");
        Animate(mouseTran).Move(mouseRun->Position(), mouseRunSp).SetEase(Ease::Linear).OnComplete([this] {
            catImg->GetNode().SetScale({-1, 1});
            DrawCat(kCatRun);
            Animate(catCell).Move(catRun->Position(), catRunSp).SetEase(Ease::Linear);
        });
    }
    void DrawCat(Picture picture) {
        catImg->SetSprite(sprites.at(picture));
        catImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_329);

}  // namespace tricklet
