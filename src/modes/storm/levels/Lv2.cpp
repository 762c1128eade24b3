#include <cmath>
#include <map>

#include "engine/Scene.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// Buckle the girl in, then brake hard: the two kidnappers fly out through the windscreen, and she stays.
class Lv2 : public Modes::BaseLevel {
    /// The kidnappers.
    std::vector<Ref<Node>> man;
    /// The parts of the car, which shake as it drives and pitch when it brakes.
    std::vector<Ref<Node>> car;
    Ref<Node> girl;
    /// The belt's tongue, which hangs from the strap's free end.
    Ref<Node> target;
    Ref<Node> target_rect;
    /// Its height is its length, and its pivot is where it is fixed.
    Ref<Node> seat_belt_1;
    Ref<Node> brake;
    Sound lv_2_stop_car;
    /// Braking, and the belt buckled.
    bool isAnimation = false, isFix = false;
    std::vector<Tween> loopSeq;
    /// Where each one thrown out sat among the car's parts.
    std::map<ObjectId, int> seats_;

    void Bind(Fields& f) override {
        f("man", man)("car", car)("girl", girl)("target", target)("target_rect", target_rect);
        f("seat_belt_1", seat_belt_1)("lv_2_stop_car", lv_2_stop_car)("brake", brake);
        f.Handler("OnClickCar", [this] { OnClickCar(brake); });
    }

    void OnStart() override {
        SetContent(2);
        SetMoveEvent(target);
        AddGameObjectPos(girl);
        for (const Ref<Node>& one : man) AddGameObjectPos(one);
        for (const Ref<Node>& part : car) loopSeq.push_back(PlayCarAnimation(part));
    }

    Tween PlayCarAnimation(Ref<Node> part) {
        const Vec2 rest = part->LocalPosition();
        return Sequence()
            .Append(Animate(part).MoveLocal(rest + Vec2{1, -1}, 0.05f))
            .Append(Animate(part).MoveLocal(rest, 0.05f))
            .Append(Animate(part).MoveLocal(rest + Vec2{-1, 1}, 0.05f))
            .Append(Animate(part).MoveLocal(rest, 0.05f))
            .Append(Animate(part).MoveLocalX(rest.x - 1, 0.05f))
            .Append(Animate(part).MoveLocalX(rest.x, 0.05f))
            .Append(Animate(part).MoveLocalY(rest.y + 1, 0.05f))
            .Append(Animate(part).MoveLocalY(rest.y, 0.05f))
            .LoopForever();
    }

    /// Stretches the strap from where it is fixed to this screen point.
    void MoveToPos(Vec2 point) {
        const Vec2 v = seat_belt_1->Position() - point;
        seat_belt_1->SetHeight(v.Length() / GetBaseScale());
        seat_belt_1->SetRotation(v.Angle() - 90);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == target && !isAnimation && !isFix) MoveToPos(gesture.position);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != target || isAnimation || isFix) return;
        if (target_rect->Contains(gesture.position)) {
            isFix = true;
            const Vec2 from = gesture.position, to = target_rect->Position();
            AnimateValue(0, 1, 0.3f, [this, from, to](float t) { MoveToPos(from + (to - from) * t); });
            return;
        }
        // It springs back to a short end.
        AnimateValue(0, 15, 0.3f, [this](float t) { seat_belt_1->SetHeight(std::floor(t)); });
        Animate(seat_belt_1).Rotate(-15, 0.3f);
    }

    void OnClickCar(Ref<Node> button) {
        if (IsOver() || isAnimation) return;
        isAnimation = true;
        SwitchLook(button, "j1", "j2");
        After(0.3f, [button] { SwitchLook(button, "j2", "j1"); });
        PlaySound(lv_2_stop_car);

        PlayCarRotate(car[0]);
        PlayCarRotate(car[1]).OnComplete([this] { Outcome(); });
        PlayPeopleAnimation(man[0]);
        PlayPeopleAnimation(man[1]);
        if (!isFix) {
            PlayPeopleAnimation(girl);
            After(2, [this] {
                for (const Ref<Node>& one : {man[0], man[1], girl}) {
                    Animate(one).Kill();
                    one->SetLocalPosition(GetGameObjectPos(one));
                    one->SetRotation(0);
                }
                // Back in their seats, behind the car's sides.
                for (const Ref<Node>& one : {girl, man[1], man[0]}) one->SetSiblingIndex(seats_.at(one.Id()));
                isAnimation = false;
            });
        }
        if (isFix) Win();
    }

    Tween PlayCarRotate(Ref<Node> part) {
        return Sequence()
            .Append(Animate(part).Rotate(15, 0.15f))
            .AppendInterval(0.5f)
            .Append(Animate(part).Rotate(0, 0.15f));
    }

    /// Out through the front, head over heels, in front of the car.
    void PlayPeopleAnimation(Ref<Node> one) {
        seats_.emplace(one.Id(), one->SiblingIndex());
        one->BringToFront();
        const Vec2 screen = Scene::I().ScreenSize();
        const Vec2 away{-screen.x * 0.5f, one->Position().y + screen.y * 0.25f};
        Sequence()
            .AppendInterval(0.15f)
            .Append(Animate(one).Move(away, 0.38f))
            .Append(Animate(one).Rotate(60, 0.38f));
    }

    void Outcome() {
        if (!isFix) return GameErr(car[0]->Position());
        SwitchLook(girl->Find("head"), "h1", "h2");
        After(0.5f, [this] { GameOver(); });
    }

    void DestoryGame() override {
        BaseLevel::DestoryGame();
        for (Tween& loop : loopSeq) loop.Kill();
        loopSeq.clear();
    }
};
TRICKLET_COMPONENT_AS(Lv2, "Storm.Lv2");

}  // namespace tricklet::Storm
