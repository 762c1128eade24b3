#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Mum has a bat and no ball. The dot of the question is one: drop it on the bat.
class Lv10 : public Modes::BaseLevel {
    Ref<Node> thing, head, target, ball;
    Sound lv_10_play;
    Tween loopSeq;

    void Bind(Fields& f) override {
        f("thing", thing)("head", head)("target", target)("ball", ball)("lv_10_play", lv_10_play);
    }

    void OnStart() override {
        SetContent(10);
        SetMoveEventOnChildren(thing);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override { Drag(obj, gesture); }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != ball || !target->Contains(ball->Position())) return Reject(obj);
        Win();
        ShowBallAnimation();
    }

    /// Onto the bat, a little right of its middle, and bouncing there.
    void ShowBallAnimation() {
        const float right = ball->Size().x * GetBaseScale() * 0.25f;
        const Vec2 spot = ball->Parent()->ToLocal(target->Position() + Vec2{right, 0});
        Animate(ball).MoveLocal(spot, 0.3f).OnComplete([this, spot] {
            SwitchLook(head, "h1", "h2");
            loopSeq = Sequence()
                          .AppendCallback([this] { PlaySound(lv_10_play); })
                          .Append(Animate(ball).MoveLocalY(spot.y + 50, 0.3f))
                          .Append(Animate(ball).MoveLocalY(spot.y, 0.3f))
                          .LoopForever();
            After(1.5f, [this] {
                loopSeq.Kill();
                GameOver();
            });
        });
    }

    void DestoryGame() override {
        BaseLevel::DestoryGame();
        loopSeq.Kill();
    }
};
TRICKLET_COMPONENT_AS(Lv10, "Mom.Lv10");

}  // namespace tricklet::Mom
