/*
 * Holds tween states in one list and moves them on by a fixed step. `AnimateValue` and `Sequence`
 * fill in a state and hand it to `Add`; `Step` then runs those that have no parent and are not
 * paused. `KillIf` takes nothing off the list itself: the end of `Step` drops the killed ones.
 */
#include "engine/motion/Tweener.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace tricklet {

Tween Tweener::Add(std::shared_ptr<Tween::State> state) {
    Tween handle;
    handle.state_ = state;
    tweens_.push_back(std::move(state));
    return handle;
}

void Tweener::KillIf(const std::function<bool(const Tween::State&)>& matches) {
    for (const auto& tween : tweens_) {
        if (matches(*tween)) tween->Kill();
    }
}

void Tweener::Step() {
    // Walks a copy, since a callback may call `Add`, and growing the list would invalidate the
    // loop's iterators.
    for (const auto& tween : std::vector(tweens_)) {
        if (tween->parent || tween->paused) continue;
        tween->elapsed += Time::kStep;
        try {
            tween->RunTo(tween->elapsed);
        } catch (const std::exception& error) {
            // One that throws is dropped without holding up the rest.
            tween->Kill();
            Log::Write(Severity::Error, error.what());
        }
    }
    // A sequence's tweens leave in the same sweep as it does, so no `parent` is left dangling.
    KillIf([](const Tween::State& tween) { return !tween.MayRun() || (tween.finished && !tween.parent); });
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed; });
}

Tween Object::AnimateValue(float from, float to, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<Tween::State>();
    state->owner = this;
    state->seconds = std::max(seconds, 0.f);
    state->ease = Curve(Ease::OutQuad);
    state->begin = [from, to, apply = std::move(apply)](const Tween::State& tween) {
        // Worked out when `begin` is called, so `relative` may be set after creation: from 2 to 3
        // then ends at 5.
        const float end = tween.relative ? from + to : to;
        return [=](float progress) { apply(std::lerp(from, end, progress)); };
    };
    return Tweener::I().Add(state);
}

Tween Object::Sequence() {
    const auto state = std::make_shared<Tween::State>();
    state->owner = this;
    return Tweener::I().Add(state);
}

NodeTweens Object::Animate(Ref<Node> target) { return {this, target}; }

void Object::KillTweens() {
    Tweener::I().KillIf([this](const Tween::State& tween) { return tween.owner.Id() == Id(); });
}

}  // namespace tricklet
