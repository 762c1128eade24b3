/*
 * Lets the sun be dropped on any of several areas, then plays the ending as a chain in which each
 * stage starts the next. The mask fades out while bg2 fades in, then the rooster changes its look,
 * the window slides up, the girl appears and GameOver is called. That is about 2.2 s after Win:
 * 0.3 for the light, then 0.8, 0.3, 0.3 and 0.5. Other pieces, and a sun let go elsewhere, go to
 * Reject.
 */
#include "engine/draw/Graphic.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// Drag the sun up into the sky: day breaks, the rooster crows and the girl looks out of her window.
class Lv4 : public Modes::BaseLevel {
    Ref<Node> sun, chickens, bg2, mask, girl, bottle, window;
    /// Its children are where the sun may be let go.
    Ref<Node> target_rect;
    Sound lv_4_ck;

    void Bind(Fields& f) override {
        f("sun", sun)("chickens", chickens)("bg2", bg2)("mask", mask)("girl", girl)("bottle", bottle);
        f("window", window)("target_rect", target_rect)("lv_4_ck", lv_4_ck);
    }

    void OnStart() override {
        SetContent(4);
        for (const Ref<Node>& piece : {sun, bottle, chickens->Find("c1")}) SetMoveEvent(piece);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != window) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        const auto holds = [&](const Ref<Node>& area) { return area->Contains(gesture.position); };
        if (obj != sun || !std::ranges::any_of(target_rect->Children(), holds)) return Reject(obj);
        Win();
        ShowLight();
    }

    void ShowLight() {
        Animate(mask).Fade(0, 0.3f);
        // Keeps the alpha set in the scene as the fade's goal, then clears it before bg2 is
        // activated, so the sky doesn't flash up at full strength.
        const float daylight = bg2->Get<Graphic>()->GetColor().a;
        bg2->Get<Graphic>()->SetAlpha(0);
        bg2->SetActive(true);
        Animate(bg2).Fade(daylight, 0.3f).OnComplete([this] {
            PlaySound(lv_4_ck);
            SwitchLook(chickens, "c1", "c2");
            OpenWindow();
        });
    }

    void OpenWindow() {
        // Up by three quarters of its height: 400 high at base scale 0.5 gives 150 in screen
        // units.
        const Vec2 raised = window->Position() + Vec2{0, window->Size().y * GetBaseScale() * 3 * 0.25f};
        const float girlsAlpha = girl->Get<Graphic>()->GetColor().a;
        Sequence()
            .AppendInterval(0.8f)
            .Append(Animate(window).MoveLocalY(window->Parent()->ToLocal(raised).y, 0.3f))
            .AppendCallback([this] {
                girl->Get<Graphic>()->SetAlpha(0);
                girl->SetActive(true);
            })
            .Append(Animate(girl).Fade(girlsAlpha, 0.3f))
            .AppendInterval(0.5f)
            .AppendCallback([this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv4, "Storm.Lv4");

}  // namespace tricklet::Storm
