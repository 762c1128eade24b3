/*
 * Keeps a counter that two buttons step up and down, and checks it when the third is tapped. The
 * fruits and the bread can be dragged to look behind them, but go home when let go, so they have
 * no effect on the count.
 */
#include "framework/widgets/TextBlend.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Count up what the fruits cost, the orange behind the bread included, and confirm 15.
class Lv3 : public Modes::BaseLevel {
    Ref<Node> thing;
    Ref<Kestrel::TextBlend> ok_label;
    Ref<Text> number_label;
    int count = 0;

    void Bind(Fields& f) override {
        f("thing", thing)("ok_label", ok_label)("number_label", number_label);
        f.Handler("OnClickAdd", [this] { OnClickAdd(); });
        f.Handler("OnClickSub", [this] { OnClickSub(); });
        f.Handler("OnClickOk", [this] { OnClickOk(); });
        f.State("count", count);
    }

    void OnStart() override {
        ok_label->SetText(GetText("ui_ok"));
        SetContent(3);
        SetMoveEventOnChildren(thing);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override { Drag(obj, gesture); }
    void OnTouchEnd(Ref<Node> obj, const Gesture&) override { SendHome(obj); }

    // The counter goes on working once the level is solved.

    void OnClickAdd() {
        // The count stays within 0 to 1000: at 1000 another tap gives min(1001, 1000), and the
        // number stands still.
        count = std::min(count + 1, 1000);
        RefreshNumber();
    }

    void OnClickSub() {
        count = std::max(count - 1, 0);
        RefreshNumber();
    }

    void RefreshNumber() { number_label->SetText(std::to_string(count)); }

    void OnClickOk() {
        if (IsOver()) return;
        // A wrong answer leaves the count as it is, so the player goes on from there.
        if (count != 15) return GameErr(number_label->GetNode().Position());
        Win();
        GameOver();
    }
};
TRICKLET_COMPONENT_AS(Lv3, "Mom.Lv3");

}  // namespace tricklet::Mom
