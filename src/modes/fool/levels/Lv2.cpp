/*
 * When the finger leaves the girl, WayOut tells from her position whether she is far enough out
 * and where she flies to. An empty answer leaves her where she was dropped, while the other things
 * are rejected. The flight, the change of look and the end of the level then run as one sequence.
 */
#include "engine/Scene.h"
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Drag the beauty off the screen: more than a third of it past any edge.
class Lv2 : public FoolLevel {
    Ref<Node> head, girl, thing;
    Sound lv_2_nv_out;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("head", head)("girl", girl)("thing", thing)("lv_2_nv_out", lv_2_nv_out);
    }

    void OnStart() override {
        SetContent(2);
        SetMoveEventOnChildren(thing);
        SetMoveEvent(girl);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != girl) return Reject(obj);
        const std::optional<Vec2> away = WayOut();
        if (!away) return;

        Win();
        PlaySound(lv_2_nv_out);
        Sequence()
            .Append(Animate(girl).Move(*away, 0.5f))
            .Join(Animate(girl).Spin(-180, 0.5f))
            .AppendCallback([this] {
                SwitchLook(head, "h1", "h2");
                PlaySound(lv_1_anger);
            })
            .InsertCallback(1.1f, [this] { GameOver(); });
    }

    /// A point well beyond the edge that it has crossed, if it has.
    std::optional<Vec2> WayOut() const {
        const Vec2 at = girl->Position(), screen = Scene::I().ScreenSize();
        const Vec2 size = girl->Size() * GetBaseScale();
        // How near her middle may come to an edge: at a base scale of 1 and 300 wide it is 150 -
        // 100 = 50, so on a screen 720 wide she is out beyond 670.
        const Vec2 reach = size / 2 - girl->Size() / 3;
        const float far = 2 * size.y;
        // The sides are tested first, so from a corner she leaves sideways.
        if (at.x + reach.x > screen.x) return Vec2{screen.x + far, at.y};
        if (at.x - reach.x < 0) return Vec2{-far, at.y};
        if (at.y - reach.y < 0) return Vec2{at.x, -far};
        if (at.y + reach.y > screen.y) return Vec2{at.x, screen.y + far};
        return {};
    }
};
TRICKLET_COMPONENT_AS(Lv2, "Fool.Lv2");

}  // namespace tricklet::Fool
