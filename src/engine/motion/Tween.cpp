/*
 * Implements the handle through which callers set up and steer a tween or sequence. The state is
 * held weakly, so each call locks it first and does nothing to a state that is gone. Setters
 * return the handle for chaining. The sequence calls all come down to `Insert`, except for
 * intervals, which only lengthen the timeline.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenState.h"

namespace tricklet {

Tween Tween::SetEase(Ease ease) { return SetEase(Curve(ease)); }

Tween Tween::SetEase(const Curve& curve) {
    if (const auto state = state_.lock()) state->ease = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int passes, Loop loop) {
    if (passes < 0) return LoopForever(loop);
    if (const auto state = state_.lock()) {
        // Zero passes count as one.
        state->passes = std::max(passes, 1);
        state->loop = loop;
    }
    return *this;
}

Tween Tween::LoopForever(Loop loop) {
    if (const auto state = state_.lock()) {
        state->passes.reset();
        state->loop = loop;
    }
    return *this;
}

Tween Tween::SetRelative() {
    if (const auto state = state_.lock()) state->relative = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (const auto state = state_.lock()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnWaypoint(std::function<void(int)> callback) {
    if (const auto state = state_.lock()) state->onWaypoint = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween tween) {
    // The new tween starts at the present end, and `Join` reads that time back. After 2 seconds of
    // content, an appended tween starts at 2, and so does one joined to it, however long the first
    // is.
    if (const auto state = state_.lock()) state->lastAppendAt = state->seconds;
    return Join(std::move(tween));
}

Tween Tween::Join(Tween tween) {
    const auto state = state_.lock();
    return Insert(state ? static_cast<float>(state->lastAppendAt) : 0, std::move(tween));
}

Tween Tween::Insert(float atSeconds, Tween tween) {
    const auto state = state_.lock(), added = tween.state_.lock();
    if (state && added) {
        state->Adopt(std::max(atSeconds, 0.f), added);
    } else {
        tween.Kill();  // it would otherwise run by itself, and at once
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) {
    if (const auto state = state_.lock()) {
        // A tween joined after an interval starts with the gap, not after it.
        state->lastAppendAt = state->seconds;
        state->seconds += std::max(seconds, 0.f);
    }
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) {
    const auto state = state_.lock();
    if (!state) return *this;
    state->lastAppendAt = state->seconds;
    return InsertCallback(static_cast<float>(state->seconds), std::move(callback));
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) {
    const auto state = state_.lock();
    if (!state || !state->owner) return *this;
    // The callback becomes the completion of an empty sequence, so it takes its place among the
    // entries by time like any tween.
    return Insert(atSeconds, state->owner->Sequence().OnComplete(std::move(callback)));
}

void Tween::Kill() {
    if (const auto state = state_.lock()) state->Kill();
}

void Tween::Complete() {
    const auto state = state_.lock();
    if (!state) return;
    // There is no end to jump to, and `RunTo` would never get through the passes. A sequence that
    // holds an endless tween has infinite length too.
    if (std::isinf(state->TotalSeconds())) return state->Kill();
    state->RunTo(state->TotalSeconds());
}

void Tween::SetPaused(bool paused) {
    if (const auto state = state_.lock()) state->paused = paused;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    // A paused tween still counts as active.
    return state && !state->finished && state->MayRun();
}

}  // namespace tricklet
