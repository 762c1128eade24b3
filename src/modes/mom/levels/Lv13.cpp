#include "engine/input/Input.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// A lipstick is in the pocket of Mum's jeans, and washed with them it stains them pink. Turn the phone
/// upside down so that it drops out, then wash them.
class Lv13 : public Modes::BaseLevel {
    Ref<Node> wash, colorful, lipstick;
    Sound lv_13_kouhong, lv_13_wash;
    /// A wash is going round.
    bool isAnimation = false;
    /// The lipstick has dropped out.
    bool isRight = false;

    void Bind(Fields& f) override {
        f("wash", wash)("colorful", colorful)("lipstick", lipstick)("lv_13_kouhong", lv_13_kouhong)(
            "lv_13_wash", lv_13_wash);
        f.State("isRight", isRight)("isAnimation", isAnimation);
    }

    void OnStart() override {
        SetContent(13);
        SetMoveEvent(colorful);
    }

    void Update() override {
        if (IsOver() || isRight || isAnimation || Input::I().Acceleration().y < 0.3f) return;
        isRight = true;
        ShowLipstick();
    }

    /// Out of the pocket and away from the jeans, as far as they are tall, towards what is now the ground.
    void ShowLipstick() {
        lipstick->SetActive(true);
        PlaySound(lv_13_kouhong);
        Animate(lipstick)
            .MoveLocalY(lipstick->LocalPosition().y + colorful->Size().y, 0.3f)
            .OnComplete([this] { lipstick->SetParent(Ref<Node>(&GetNode())); });
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (!isAnimation) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node>, const Gesture& gesture) override {
        if (isAnimation) return;
        if (wash->Contains(gesture.position) || wash->Contains(colorful->Position())) return ShowWask();
        SendHome(colorful);
    }

    void ShowWask() {
        isAnimation = true;
        Sequence()
            .Append(Animate(colorful).MoveLocal(colorful->Parent()->ToLocal(wash->Position()), 0.3f))
            .Join(Animate(colorful).Scale(0, 0.3f))
            .AppendCallback([this] {
                SwitchLook(wash, "open", "close");
                colorful->SetActive(false);
                RunRotateAnimation();
            });
    }

    void RunRotateAnimation() {
        const Ref<Node> drum = wash->Find("close");
        SwitchLook(drum, "run", "static");
        const Ref<Node> run = drum->Find("run");
        Sequence()
            .AppendInterval(0.5f)
            .AppendCallback([this, drum] {
                SwitchLook(drum, "static", "run");
                PlaySound(lv_13_wash);
            })
            .Append(Animate(run).Spin(720, 2))
            .AppendCallback([this, run] {
                run->SetRotation(0);
                OpenWash();
            });
    }

    void OpenWash() {
        SwitchLook(wash, "close", "open");
        colorful->SetActive(true);
        colorful->Find("h1")->SetActive(!isRight);
        colorful->Find("h2")->SetActive(false);
        Sequence()
            .Append(Animate(colorful).MoveLocal(GetGameObjectPos(colorful), 0.3f))
            .Join(Animate(colorful).Scale(1, 0.3f))
            .AppendCallback([this] {
                isAnimation = false;
                if (!isRight) return GameErr(colorful->Position());
                Win();
                GameOver();
            });
    }
};
TRICKLET_COMPONENT_AS(Lv13, "Mom.Lv13");

}  // namespace tricklet::Mom
