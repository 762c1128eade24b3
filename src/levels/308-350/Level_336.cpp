#include "levels/kit/Decoys.h"

namespace tricklet {

/// A swipe down that starts on the headphones `erji` puts them on `man` (at `targetPos`): he shows
/// `childrens[1]`, the notes `yinfu` rock to and fro, and the level is won 2 s later. A swipe up or sideways
/// on them, a tap on any piece and a dropped decoy show a cross.
class Level_336 : public DecoyPuzzle {
    enum Picture { kBefore, kAfter };
    static constexpr float kOnSeconds = 0.3f, kRockSeconds = 0.05f, kWinAfter = 2;

    Ref<OperateCell> man, erji;
    Ref<Node> yinfu, oldPos, targetPos;
    std::vector<Ref<Node>> yinfuIamge;
    /// For each note, the angle that it rocks to.
    std::vector<float> newRotate;

    bool canWin = false;
    std::vector<float> oldRotate;
    Tween seq;
    /// The headphones are on their way to his head.
    RoutineHandle putOn;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("man", man)("erji", erji)("yinfu", yinfu)("yinfuIamge", yinfuIamge)("oldPos", oldPos);
        f("targetPos", targetPos)("newRotate", newRotate);
        f.State("canWin", canWin);
    }
    void Init() override {
        seq.Kill();
        Puzzle::Init();
        canWin = false;
        putOn.Stop();
        ShowPicture(kBefore);
        erji->SetPosition(oldPos->Position());
        Deactivate(yinfu);
        PutDecoysBack();
        if (oldRotate.empty()) {
            for (const Ref<Node>& note : yinfuIamge) oldRotate.push_back(note->Rotation());
        }
        for (std::size_t i = 0; i < yinfuIamge.size(); ++i) yinfuIamge[i]->SetRotation(oldRotate[i]);
    }

    void ShowPicture(Picture picture) { ActivateOnly(Nodes(man->childrens), picture); }
    bool SwipesHeadphones() const { return target == erji && Input::I().IsPointerHeld(); }

    void OnUDErasure() override {
        if (!SwipesHeadphones()) return;
        if (swipe.currentUDVector == slideVector::up) return Fail(erji->Position());
        if (putOn.IsRunning()) return;
        putOn = StartRoutine(MoveTo(erji, targetPos, kOnSeconds, {this, [this] {
                                                                      mask = true;
                                                                      StartRoutine(Wait1S());
                                                                  }}));
    }
    void OnLRErasure() override {
        if (SwipesHeadphones()) Fail(erji->Position());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || canWin) return;
        if (cell) Fail(AnchorOf(cell));
        target = {};
    }
    void OnRelease() override {
        if (!win && !canWin) ReturnDecoy();
    }

    /// He hears the music, and the notes dance.
    Routine Wait1S() {
        canWin = true;
        Activate(yinfu);
        ShowPicture(kAfter);
        seq = Sequence();
        for (std::size_t i = 0; i < yinfuIamge.size() && i < newRotate.size(); ++i)
            seq.Append(Animate(yinfuIamge[i]).Rotate(newRotate[i], kRockSeconds).SetEase(Ease::InOutSine));
        seq.LoopForever(Loop::Yoyo);
        co_yield Seconds{kWinAfter};
        if (canWin) Solve(AnchorOf(man));
    }
};
TRICKLET_COMPONENT(Level_336);

}  // namespace tricklet
