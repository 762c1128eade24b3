#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Hold `resultTop` with one finger and rub `resultEgg` with another, within `timeCold` seconds of the
/// start: the egg only answers touches while the top is held. Then the egg goes to `anchor`. When the time
/// is up, the egg and its top give way to `falseObj` and `false2Obj`, and the level starts again.
class Level_190 : public Puzzle {
    Ref<OperateCell> resultEgg, resultTop;
    Ref<Node> anchor, falseObj, false2Obj;
    std::vector<Ref<Node>> cellTrans;
    float timeCold = 3;
    HoldTimer timmer;

    void Bind(Fields& f) override {
        f("resultEgg", resultEgg)("resultTop", resultTop)("anchor", anchor)("falseObj", falseObj);
        f("false2Obj", false2Obj)("cellTrans", cellTrans)("timeCold", timeCold);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        timmer.Reset();
        PutHome(cellTrans);
        Activate({resultEgg, resultTop});
        Deactivate({falseObj, false2Obj});
        LetGo();
    }
    /// In place of the base press: the egg is only to be touched while a finger holds the top.
    void OnPress() override {
        if (target) resultEgg->GetNode().SetHittable(target == resultTop);
    }
    void OnErasure() override {
        if (target != resultTop || target2 != resultEgg) return;
        Solve();
        Glide(resultEgg, anchor->Position(), 0.3f);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        LetGo();
    }
    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (win || mask || timmer.Step() < timeCold) return;
        mask = true;
        Deactivate({resultEgg, resultTop});
        Activate({falseObj, false2Obj});
        FailAndRestart();
    }

    void LetGo() {
        resultEgg->GetNode().SetHittable(false);
        target = target2 = nullptr;
    }
};
TRICKLET_COMPONENT(Level_190);

/// Swipe `leftCell` to the left twice and `rightCell` to the right twice: each swipe sends the next two of
/// `cellTrans` along its side's path. Then `gunTran` hops between the two `gunAns` and the `arms` take
/// turns, `WinLimit` + 1 times, `timeCold` seconds apart, and the level is won. Every tap is wrong.
class Level_190_pop : public Puzzle {
    static constexpr int kPerSide = 2;

    Ref<OperateCell> leftCell, rightCell;
    Ref<Node> gunTran;
    std::vector<Ref<Node>> leftPathTran, rightPathTran, gunAns, faces, arms, cellTrans;
    float moveSp = 0, rotate = 0, timeCold = 0;
    int WinLimit = 0;

    std::vector<Vec2> leftPath, rightPath;
    /// Both sides are done: no more input is judged, and the closing scene plays.
    bool canWin = false;
    int leftState = 0, rightState = 0, armState = 0, winState = 0;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("leftCell", leftCell)("rightCell", rightCell)("gunTran", gunTran)("gunAns", gunAns);
        f("leftPathTran", leftPathTran)("rightPathTran", rightPathTran)("faces", faces)("arms", arms);
        f("cellTrans", cellTrans)("moveSp", moveSp)("rotate", rotate)("timeCold", timeCold)("WinLimit",
                                                                                            WinLimit);
        f.State("leftState", leftState).State("rightState", rightState).State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        winState = WinLimit;
        for (const Ref<Node>& cell : cellTrans) {
            Animate(cell).Kill();
            cell->SetRotation(0);
        }
        PutHome(cellTrans);
        ActivateOnly(faces, 0);
        gunTran->SetPosition(gunAns.at(0)->Position());
        ActivateOnly(arms, 0);
        leftState = rightState = armState = 0;
        if (leftPath.empty()) {
            for (const Ref<Node>& point : leftPathTran) leftPath.push_back(point->LocalPosition());
            for (const Ref<Node>& point : rightPathTran) rightPath.push_back(point->LocalPosition());
        }
        timmer = 0;
    }
    void OnLRErasure() override {
        if (win || mask || canWin || !target) return;
        if (target == leftCell && swipe.currentLRVector == slideVector::left && leftState < kPerSide) {
            Send(cellTrans.at(leftState++), leftPath, rotate);
        } else if (target == rightCell && swipe.currentLRVector == slideVector::right &&
                   rightState < kPerSide) {
            Send(cellTrans.at(kPerSide + rightState++), rightPath, -rotate);
        }
        if (leftState == kPerSide && rightState == kPerSide) {
            canWin = true;
            ActivateOnly(faces, 1);
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || canWin || !cell) return;
        Fail(cell);
    }
    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (win || !canWin) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        timmer = 0;
        --winState;
        armState = 1 - armState;
        gunTran->SetPosition(gunAns.at(armState)->Position());
        ActivateOnly(arms, armState);
        if (winState < 0) Solve();
    }

    void Send(Ref<Node> cell, const std::vector<Vec2>& path, float degrees) {
        Animate(cell).LocalPath(path, moveSp).SetEase(Ease::Linear);
        Animate(cell).Rotate(degrees, moveSp);
    }
};
TRICKLET_COMPONENT(Level_190_pop);

}  // namespace tricklet
