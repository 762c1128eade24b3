#include "engine/ui/Button.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Every dish on the table is burnt but the one hidden under the middle plate: move that, and tap it.
class Lv1 : public Modes::BaseLevel {
    /// The dishes, `right` among them.
    Ref<Node> thing, right, head;
    /// Whether the next tap on a burnt dish shows a cross. The first after the start, and the first after a
    /// brisk drag, only look.
    bool showErr = false;

    void Bind(Fields& f) override { f("thing", thing)("right", right)("head", head); }

    void OnStart() override {
        SetContent(1);
        SetMoveEventOnChildren(thing);
        for (const Ref<Node>& dish : thing->Children()) {
            dish->Get<Button>()->onClick.Connect(this, [this, dish] {
                if (dish == right) return OnClickRightVegetables();
                OnClickDirtyVegetables(dish);
            });
        }
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        Drag(obj, gesture);
        if (std::abs(GetEventPos(gesture.delta.x)) > 5 || std::abs(GetEventPos(gesture.delta.y)) > 5)
            showErr = false;
    }

    void OnClickDirtyVegetables(Ref<Node> target) {
        if (IsOver()) return;
        if (showErr) GameErr(target->Position());
        showErr = true;
    }

    void OnClickRightVegetables() {
        if (IsOver()) return;
        Win();
        SwitchLook(head, "m1", "m2");
        GameOver();
    }
};
TRICKLET_COMPONENT_AS(Lv1, "Mom.Lv1");

}  // namespace tricklet::Mom
