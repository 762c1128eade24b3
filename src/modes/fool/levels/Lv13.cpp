/*
 * Dragging the tissue wipes the panes, and letting it go either throws it into the bin or runs the
 * check and sends it home. The check also runs when the sliding window comes to rest. Only the
 * cleared share of the left pane decides; the right pane and the button have no say. The stored
 * tweens keep a new touch or tap from starting out of a half-finished move.
 */
#include "modes/fool/FoolLevel.h"
#include "modes/template/play/ErasableImage.h"

namespace tricklet::Fool {

/// Wipe more than half of the left pane with the tissue, and let go.
class Lv13 : public FoolLevel {
    Ref<Node> man, barrel, paper, buttonNode, window_left, window_right;
    Sound lv_13_jingxiao, lv_13_jingxia;
    /// Steamed up.
    Modes::ErasableImage leftPane, rightPane;
    bool isWindowAtRight = true;
    Tween slide, turn, disposal;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("barrel", barrel)("paper", paper)("buttonNode", buttonNode)("window_left", window_left)(
            "window_right", window_right)("lv_13_jingxiao", lv_13_jingxiao)("lv_13_jingxia", lv_13_jingxia);
        f.Handler("OnClickWindow", [this] { OnClickWindow(); });
        f.Handler("OnClickButton", [this] { OnClickButton(); });
        f.Handler("OnClickTrashcan", [this] { OnClickTrashcan(); });
    }

    void OnStart() override {
        SetContent(13);
        SetMoveEvent(barrel);
        SetMoveEvent(paper);
        std::vector panes =
            Modes::ErasableImage::Of({window_left->Find("left"), window_right->Find("right")});
        // The panes come back in the order they were asked for, left first.
        leftPane = std::move(panes[0]);
        rightPane = std::move(panes[1]);
    }

    void OnTouchStart(Ref<Node> obj, const Gesture&) override {
        // Catching the tissue while it is still being replaced finishes that at once, or the tween
        // would go on changing its place and size under the finger.
        if (obj == paper) disposal.Complete();
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != paper) return Drag(obj, gesture);
        paper->SetPosition(gesture.position);
        leftPane.ErasePoint(gesture.position);
        rightPane.ErasePoint(gesture.position);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != paper) return Reject(obj);
        // A throw skips the check, so a pane already wiped enough wins only at a later release
        // outside the bin or after a window slide.
        if (barrel->Contains(paper->Position())) return ThrowAway();
        CheckOver();
        SendHome(paper);
    }

    /// Into the bin, and a fresh one appears.
    void ThrowAway() {
        const Vec2 mouth{barrel->Position().x, barrel->WorldBounds().max.y - 20 * GetBaseScale()};
        disposal.Complete();
        // The jump home happens between shrinking and growing, while the scale is 0, so it can't
        // be seen.
        disposal = Sequence()
                       .Append(Animate(paper).Move(mouth, 0.3f))
                       .Join(Animate(paper).Scale(0, 0.3f))
                       .AppendCallback([this] { paper->SetLocalPosition(GetGameObjectPos(paper)); })
                       .Append(Animate(paper).Scale(1, 0.3f));
    }

    void OnClickWindow() {
        // A tap in mid-slide would measure from a halfway point and leave the window off its two
        // places. With a width of 300 it goes 300 to the left, then 300 back.
        if (IsOver() || slide.IsActive()) return;
        const float way = isWindowAtRight ? -window_right->Size().x : window_right->Size().x;
        slide =
            Animate(window_right).MoveLocalX(window_right->LocalPosition().x + way, 0.3f).OnComplete([this] {
                isWindowAtRight = !isWindowAtRight;
                CheckOver();
            });
    }

    void OnClickButton() {
        if (IsOver() || turn.IsActive()) return;
        const Ref<Node> handle = buttonNode->Find("btn");
        // Further taps are ignored for the whole 1.1 seconds, the pause included.
        turn = Sequence()
                   .Append(Animate(handle).Rotate(90, 0.3f))
                   .AppendInterval(0.5f)
                   .Append(Animate(handle).Rotate(0, 0.3f));
    }

    void OnClickTrashcan() { Wobble(barrel, 5, 0.05f).SetLoops(2); }

    void CheckOver() {
        // Exactly half isn't enough: of 1000 texels, 500 cleared go on playing and 501 win.
        if (IsOver() || 2 * leftPane.Cleared() <= leftPane.Texels()) return;
        Win();
        // What is left of the steam disappears at once, on both panes.
        window_left->Find("left")->SetActive(false);
        window_right->Find("right")->SetActive(false);
        PlaySound(lv_13_jingxiao);
        After(0.3f, [this] {
            PlaySound(lv_13_jingxia);
            SwitchLook(man, "m1", "m2");
        });
        After(0.9f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv13, "Fool.Lv13");

}  // namespace tricklet::Fool
