#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A dark room. The switch `ctrlCell` lights the bulb, and the man runs off along `manRunPath`, growing to
/// `manScale`, to the tick. Three taps on the mouse `mouseCell`, none more than `timeCold` after the one
/// before, make it leap from `mouseOri` onto the home of `cellTrans[1]`, cueing "leapt"; each tap short of
/// that cues "squeak", and a series that lapses a tap short cues "nearMiss". The numbered pieces only come
/// back with a cross.
///
/// `sprites`: the bulb off and on, then the switch off and on.
class Level_314 : public Puzzle {
    enum Picture { kBulbOff, kBulbOn, kSwitchOff, kSwitchOn };
    static constexpr int kJumpTaps = 3;
    static constexpr float kBack = 0.5f, kLeap = 0.3f, kLeapFrom = 0.2f;

    Ref<OperateCell> ctrlCell, mouseCell;
    Ref<Node> mouseTran, mouseOri, manIdle, manRun;
    std::vector<Ref<Node>> cellTrans, manRunPath;
    float manRunSP = 2, manScale = 0.6f, timeCold = 0.6f;
    Ref<Image> bulbImg, openImg;
    std::vector<Sprite> sprites;

    std::vector<Vec2> runPathArray;
    NamedHomes oriPos;
    bool mouClick = false;
    int mIndex = 0;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("mouseCell", mouseCell)("mouseTran", mouseTran)("mouseOri", mouseOri);
        f("cellTrans", cellTrans)("manRunPath", manRunPath)("manIdle", manIdle)("manRun", manRun);
        f("manRunSP", manRunSP)("manScale", manScale)("timeCold", timeCold)("bulbImg", bulbImg);
        f("openImg", openImg)("sprites", sprites);
        f.State("mIndex", mIndex)("mouClick", mouClick);
    }
    void Init() override {
        Puzzle::Init();
        mouClick = false;
        mIndex = 0;
        timmer = 0;
        if (runPathArray.empty())
            for (const Ref<Node>& point : manRunPath) runPathArray.push_back(point->Position());
        oriPos.PutBack(cellTrans, "cellTrans");
        Activate(manIdle);
        Deactivate(manRun);
        Animate(manRun).Kill();
        for (const Ref<Node>& man : {manIdle, manRun}) man->SetPosition(runPathArray.at(0));
        manRun->SetScale(1);
        Activate(mouseCell);
        Deactivate(mouseTran);
        bulbImg->SetSprite(sprites.at(kBulbOff));
        openImg->SetSprite(sprites.at(kSwitchOff));
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!mouClick) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        if (mIndex == kJumpTaps - 1) Cue("nearMiss");
        mIndex = 0;
        timmer = 0;
        mouClick = false;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        if (cell == ctrlCell) return LightUp();
        if (cell == mouseCell) return TapMouse();
        Fail(cell);
        target = {};
    }
    void OnRelease() override {
        if (win || mask) return;
        const std::optional<Vec2> home = oriPos.Of(target);
        if (!home) return;
        StartRoutine(MoveTo(target, *home, kBack));
        Fail(target);
    }

    void LightUp() {
        openImg->SetSprite(sprites.at(kSwitchOn));
        bulbImg->SetSprite(sprites.at(kBulbOn));
        Decide();
        Cue("lit");
        PlayPanelMaskImg->SetActive(true);
        Deactivate(manIdle);
        Activate(manRun);
        Animate(manRun).Scale(manScale, manRunSP).SetEase(Ease::Linear);
        Animate(manRun).Path(runPathArray, manRunSP).SetEase(Ease::Linear).OnComplete([this] {
            // `Decide` has locked the level, so `Solve` finds it already won and only shows the tick.
            Solve(content, 0.5f);
        });
    }
    void TapMouse() {
        mouClick = true;
        timmer = 0;
        ++mIndex;
        if (mIndex < kJumpTaps) return Cue("squeak");
        Deactivate(mouseCell);
        mouseTran->SetPosition(mouseOri->Position());
        mouseTran->SetScale(kLeapFrom);
        Activate(mouseTran);
        Animate(mouseTran).Move(oriPos.Of(cellTrans.at(1)).value_or(mouseOri->Position()), kLeap);
        Animate(mouseTran).Scale(1, kLeap);
        Cue("leapt");
    }
};
TRICKLET_COMPONENT(Level_314);

}  // namespace tricklet
