/*
 * Shows a chase twice over, as two striding runners and as two icons on a bar, which can be
 * dragged or nudged along with the run button. The race goes towards smaller x, so she leads once
 * her icon is left of his. Letting go of an icon tests for that: success stops the strides, lines
 * the icons up and swaps the runners for the final picture, and otherwise the icon goes home.
 */
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// A thief runs off with Mum's bag, and running harder gains her nothing. Her icon on the progress bar,
/// though, can be slid ahead of his.
class Lv11 : public Modes::BaseLevel {
    Ref<Node> progress, man, woman, head_man, head_woman, over;
    Sound lv_11_move;
    bool isRun = false;
    Tween manSeq, womenSeq, runSeq;

    void Bind(Fields& f) override {
        f("progress", progress)("man", man)("woman", woman)("head_man", head_man)("head_woman", head_woman);
        f("over", over)("lv_11_move", lv_11_move);
        f.Handler("OnClickBtn", [this] { OnClickBtn(); });
        f.State("isRun", isRun);
    }

    /// The bar's length, in the units that the icons move in.
    float Length() const { return progress->Size().x; }

    void OnStart() override {
        SetContent(11);
        SetMoveEvent(head_man);
        SetMoveEvent(head_woman);
        FixRunState();
    }

    /// The runners' legs, quicker while the run button is at work.
    void FixRunState() {
        // This kills runSeq as well, so the timer that ends a run has to be started after this
        // call, as OnClickBtn does.
        StopAnimation();
        const float t = isRun ? 0.1f : 0.2f;
        womenSeq = Stride(woman, "w1", "w2", t);
        manSeq = Stride(man, "m1", "m2", t);
    }

    // The looping callbacks keep the two views after this returns, so the look names must outlive
    // the tween, as string literals do.
    Tween Stride(Ref<Node> runner, std::string_view one, std::string_view other, float t) {
        return Sequence()
            .AppendInterval(t)
            .AppendCallback([=] { SwitchLook(runner, one, other); })
            .AppendInterval(t)
            .AppendCallback([=] { SwitchLook(runner, other, one); })
            .LoopForever();
    }

    void StopAnimation() {
        for (Tween* tween : {&manSeq, &womenSeq, &runSeq}) tween->Kill();
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        const float x =
            std::clamp(obj->LocalPosition().x + GetEventPos(gesture.delta.x), -Length() / 2, Length() / 2);
        obj->SetLocalPosition({x, obj->LocalPosition().y});
        AddGameObjectPos(obj);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        const Ref<Node> other = obj == head_man ? head_woman : head_man;
        // Dropping one icon with its centre on the other is enough too.
        if (head_man->Position().x > head_woman->Position().x || other->Contains(obj->Position()))
            return ShowOver();
        SendHome(obj);
    }

    void ShowOver() {
        Win();
        // A pending ResetState dies here, or it would send both icons home during the ending.
        StopAnimation();
        PlaySound(lv_11_move);
        const float hw = head_woman->Size().x * 0.5f;
        // She is placed half an icon ahead of him, unless that is off the bar. With a length of
        // 400 and hw 30, his -100 puts her at -130; his -180 would need -210, past -200, so he
        // moves to 30 behind her instead.
        Tween catchUp = head_man->LocalPosition().x - hw < -Length() / 2
                            ? Animate(head_man).MoveLocalX(head_woman->LocalPosition().x + hw, 0.3f)
                            : Animate(head_woman).MoveLocalX(head_man->LocalPosition().x - hw, 0.3f);
        catchUp.OnComplete([this] {
            man->SetActive(false);
            woman->SetActive(false);
            over->SetActive(true);
            After(0.8f, [this] { GameOver(); });
        });
    }

    /// A step along the bar, which comes undone when the run stops.
    void OnClickBtn() {
        if (IsOver()) return;
        if (!isRun) {
            isRun = true;
            FixRunState();
            MoveHead();
        }
        // Each tap restarts the 0.3 s countdown, so quick tapping prolongs the run, but MoveHead
        // ran on its first tap alone.
        runSeq.Kill();
        runSeq = Sequence().AppendInterval(0.3f).AppendCallback([this] { ResetState(); });
    }

    void MoveHead() {
        const float d = head_woman->Position().x > head_man->Position().x ? -10 : 10;
        for (const Ref<Node>& head : {head_man, head_woman})
            Animate(head).MoveLocalX(head->LocalPosition().x + d, 0.3f);
    }

    void ResetState() {
        isRun = false;
        FixRunState();
        SendHome(head_man);
        SendHome(head_woman);
    }

    void DestoryGame() override {
        BaseLevel::DestoryGame();
        StopAnimation();
    }
};
TRICKLET_COMPONENT_AS(Lv11, "Mom.Lv11");

}  // namespace tricklet::Mom
