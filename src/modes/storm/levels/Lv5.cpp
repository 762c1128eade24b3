#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// Carry the hamburger round and round: the boy runs after it until he is slim, and then he may have it.
class Lv5 : public Modes::BaseLevel {
    /// The hamburger.
    Ref<Node> breakNode;
    /// Looks "b1" (round), "b2" (running), "b3" (thinner) and "b4" (slim).
    Ref<Node> boy;
    /// Moves of the hamburger in this hold.
    int runCount = 0;

    void Bind(Fields& f) override { f("breakNode", breakNode)("boy", boy); }

    void OnStart() override {
        SetContent(5);
        SetMoveEvent(breakNode);
        SetMoveEvent(boy);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        Drag(obj, gesture);
        if (obj != breakNode || ++runCount < 30) return;
        const Vec2 h = breakNode->Position(), b = boy->Position();
        const bool right = h.x > b.x;
        boy->SetScale({right ? 1.f : -1.f, 1.f});
        FixBoyState("b2");
        Vec2 step;
        if (right && h.x - b.x > 50) step.x = 1;
        if (!right && b.x - h.x > 50) step.x = -1;
        if (h.y - b.y > 50) step.y = 1;
        if (b.y - h.y > 50) step.y = -1;
        boy->SetLocalPosition(boy->LocalPosition() + step);
        if (runCount > 150) FixBoyState("b3");
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        runCount = 0;
        if (obj == boy) return Reject(boy);
        const bool slim = boy->Find("b3")->IsActiveSelf() || boy->Find("b4")->IsActiveSelf();
        boy->SetScale(1);
        if (slim) {
            Win();
            FixBoyState("b4");
            After(0.5f, [this] { GameOver(); });
            return;
        }
        FixBoyState("b1");
        if (!boy->Contains(gesture.position)) return SendHome(breakNode);
        // A snack, and there is another.
        Sequence()
            .Append(Animate(breakNode).Move(boy->Position(), 0.3f))
            .Join(Animate(breakNode).Scale(0, 0.3f))
            .AppendInterval(0.5f)
            .AppendCallback([this] { breakNode->SetLocalPosition(GetGameObjectPos(breakNode)); })
            .Append(Animate(breakNode).Scale(1, 0.3f));
    }

    /// Shows the look of that name alone.
    void FixBoyState(std::string_view look) {
        for (const Ref<Node>& child : boy->Children()) child->SetActive(child->Name() == look);
    }
};
TRICKLET_COMPONENT_AS(Lv5, "Storm.Lv5");

}  // namespace tricklet::Storm
