/*
 * Runs as a chain from nail to drop to tap. Letting the nail go over a free place on the hunter
 * starts an endless drop loop there, and the loop's first landing shows a pool, brings out the
 * fangs and sets isShow. Taps arrive separately, through the men's buttons, and win only on
 * target_man once isShow is set. Which nodes are active is state too: an active drop marks a place
 * already pricked, and an active "h3" marks the vampire as unmasked.
 */
#include "engine/draw/Graphic.h"
#include "engine/ui/Button.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// Prick the hunter's hand with the nail: at the sight of the drop, the vampire among the three shows his
/// fangs, and can be tapped.
class Lv3 : public Modes::BaseLevel {
    Ref<Node> hunter, nail;
    /// The hunter's hand, and a second place that can be pricked.
    Ref<Node> target_rect, target_rect_2;
    // Each has the looks "h1" at rest and "h2" when the nail pokes him; target_man also has "h3",
    // with the fangs.
    Ref<Node> target_man, man1, man2;
    Sound lv_3_happy, lv_3_b, lv_1_anger;
    /// The drops on the hunter's hands, and the one on the vampire's lip.
    Ref<Node> hunterB1, hunterL1, manB1;
    /// The vampire has given himself away.
    bool isShow = false;
    Tween hunterSeq1, hunterSeq2, targetManSeq;

    void Bind(Fields& f) override {
        f("hunter", hunter)("nail", nail)("target_rect", target_rect)("target_rect_2", target_rect_2);
        f("target_man", target_man)("man1", man1)("man2", man2);
        f("lv_3_happy", lv_3_happy)("lv_3_b", lv_3_b)("lv_1_anger", lv_1_anger);
    }

    void OnStart() override {
        SetContent(3);
        SetMoveEvent(nail);
        hunterB1 = hunter->Find("b1");
        hunterL1 = hunter->Find("l1");
        manB1 = target_man->Find("h3/b");
        for (const Ref<Node>& drop : {hunterB1, hunterL1, manB1}) AddGameObjectPos(drop);
        for (const Ref<Node>& man : {target_man, man1, man2})
            man->Get<Button>()->onClick.Connect(this, [this, man] { OnClickMan(man); });
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override { Drag(obj, gesture); }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        const Vec2 point = obj->Position();
        SendHome(obj);
        if (obj != nail) return;
        // An active drop means this place is used up, so a second prick there falls through to the
        // tests below instead of starting another loop on the same drop.
        if (!hunterB1->IsActiveSelf() && target_rect->Contains(point)) {
            Prick(hunterB1, hunterSeq1);
        } else if (!hunterL1->IsActiveSelf() && target_rect_2->Contains(point)) {
            Prick(hunterL1, hunterSeq2);
        } else if (target_man->Contains(point)) {
            PlaySound(lv_1_anger);
            // Asked again at each delay, because a falling drop may unmask him meanwhile. Poked
            // 0.9 s after a prick, he shows "h3" at 1.1 s, so the checks at 1.4 s and 2.4 s
            // neither count an error nor bring "h1" back beside the fangs.
            const auto disguised = [this] { return !target_man->Find("h3")->IsActiveSelf(); };
            if (disguised()) SwitchLook(target_man, "h1", "h2");
            After(0.5f, [this, disguised] {
                if (disguised()) GameErr(target_man->Position());
            });
            After(1.5f, [this, disguised] {
                if (disguised()) SwitchLook(target_man, "h2", "h1");
            });
        } else if (const Ref<Node> man = man1->Contains(point)   ? man1
                                         : man2->Contains(point) ? man2
                                                                 : nullptr) {
            PlaySound(lv_1_anger);
            SwitchLook(man, "h1", "h2");
            After(0.5f, [this, man] { GameErr(man->Position()); });
            After(1.5f, [man] { SwitchLook(man, "h2", "h1"); });
        }
    }

    void Prick(Ref<Node> drop, Tween& loop) {
        drop->SetActive(true);
        PlaySound(lv_3_b);
        loop = PlayHunterAnimation(drop, drop->Parent()->Find(drop == hunterB1 ? "b2" : "l2"));
    }

    /// The drop swells, falls into the pool and swells again, for as long as the level lasts.
    Tween PlayHunterAnimation(Ref<Node> drop, Ref<Node> pool) {
        // Worked out in screen units, hence the base scale: a drop 40 high at scale 0.5 stops 20
        // above the pool's position. ToLocal then gives the height that MoveLocalY needs.
        const Vec2 bottom = pool->Position() + Vec2{0, drop->Size().y * GetBaseScale()};
        const float landing = drop->Parent()->ToLocal(bottom).y;
        const Ref<Graphic> look = drop->Get<Graphic>();
        // Read before reset() clears it, or the fade in would aim at 0.
        const float alpha = look->GetColor().a;
        const auto reset = [this, drop, look] {
            drop->SetScale(0);
            look->SetAlpha(0);
            drop->SetLocalPosition(GetGameObjectPos(drop));
        };
        reset();
        return Sequence()
            .Append(Animate(drop).Scale(1, 0.3f))
            .Join(Animate(drop).Fade(alpha, 0.3f))
            .Append(Animate(drop).MoveLocalY(landing, 0.8f))
            .AppendCallback([this, reset, pool] {
                reset();
                // True only at this pool's first landing, 1.1 s after the prick (0.3 swelling, 0.8
                // falling); later laps just repeat the drop.
                if (!pool->IsActiveSelf()) {
                    pool->SetActive(true);
                    PlaySound(lv_3_happy);
                    PlayTargetManAnimation();
                }
                isShow = true;
            })
            .AppendInterval(0.3f)
            .LoopForever();
    }

    /// His fangs show, and his mouth waters.
    void PlayTargetManAnimation() {
        // The second hand's pool gets here as well. Starting over would read the drop's alpha in
        // the middle of a fade and set two loops on one node.
        if (targetManSeq.IsActive()) return;
        for (const char* look : {"h1", "h2"}) target_man->Find(look)->SetActive(false);
        target_man->Find("h3")->SetActive(true);
        const Vec2 below = target_man->Position() - Vec2{0, manB1->Size().y * GetBaseScale() * 0.5f};
        const float landing = manB1->Parent()->ToLocal({manB1->Position().x, below.y}).y;
        const Ref<Graphic> look = manB1->Get<Graphic>();
        const float alpha = look->GetColor().a;
        manB1->SetScale(0);
        look->SetAlpha(0);
        // The drop swells until 0.3 s and falls until 1.1 s; the fade starts at 0.6 s, so it is
        // already growing faint on the way down.
        targetManSeq = Sequence()
                           .Append(Animate(manB1).Scale(1, 0.3f))
                           .Join(Animate(manB1).Fade(alpha, 0.3f))
                           .Append(Animate(manB1).MoveLocalY(landing, 0.8f))
                           .Insert(0.6f, Animate(manB1).Fade(0, 0.8f))
                           .AppendCallback([this] {
                               manB1->SetScale(0);
                               manB1->SetLocalPosition(GetGameObjectPos(manB1));
                           })
                           .AppendInterval(0.3f)
                           .LoopForever();
    }

    void OnClickMan(Ref<Node> man) {
        // Once he is found, taps mean nothing.
        if (IsOver()) return;
        // Tapping the vampire before the first drop has landed is as wrong as tapping another man.
        if (!isShow || man != target_man) return GameErr(man->Position());
        Win();
        GameOver();
    }
};
TRICKLET_COMPONENT_AS(Lv3, "Storm.Lv3");

}  // namespace tricklet::Storm
