/*
 * Runs a state machine in which each state names a clip. Awake completes the states and drops
 * unusable transitions; Step takes at most one transition before advancing the clip and another if
 * the clip ended. Entering a state begins its clip, and fresh_ suppresses most blending between a
 * restart and the first step.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/Clip.h"

namespace tricklet {

TRICKLET_COMPONENT(Animator);

void Animator::Transition::Bind(Fields& f) {
    f("to", to)("from", from)("on", trigger)("if", flags)("atEnd", atEnd);
}

void Animator::Bind(Fields& f) {
    f("loop", loopClip_)("once", onceClip_)("states", states_)("start", start_)("transitions", transitions_);
    f("speed", speed_).State("state", state_);
}

void Animator::Awake() {
    ClipComponent::Awake();
    // The start state need not be written: it is then the rest pose.
    states_.try_emplace(start_, loopClip_ ? loopClip_ : onceClip_);
    for (const Transition& transition : transitions_) {
        for (const std::string& state : {transition.from.value_or(start_), transition.to}) {
            if (!states_.contains(state))
                Log::Error("{}: a transition names the unknown state \"{}\"", GetNode().Path(), state);
        }
    }
    // Enter would throw on an unknown target. An unknown `from` is only logged, since it is not
    // entered.
    std::erase_if(transitions_,
                  [&](const Transition& transition) { return !states_.contains(transition.to); });
    // A state that is already filled in is kept.
    if (IsEnabled() && state_.empty()) Restart();
}

void Animator::OnDisable() {
    if (IsActive() || IsEnding()) return;
    triggers_.clear();
    Restart();
}

void Animator::SetBool(std::string_view flag, bool value) {
    if (value) {
        flags_.emplace(flag);
    } else {
        flags_.erase(std::string(flag));
    }
}

void Animator::Play(std::string_view state) { Enter(state, !fresh_); }

void Animator::Restart() {
    fresh_ = true;
    Enter(start_, false);
}

void Animator::Enter(std::string_view state, bool blend) {
    const auto found = states_.find(std::string(state));
    // Thrown before anything changes, so the current state plays on.
    if (found == states_.end()) throw Error("{} has no state \"{}\"", GetNode().Path(), state);
    state_ = found->first;
    const ClipRef& clip = found->second;
    // The clip given as `loop` repeats even if it is not marked as looping itself. A null clip
    // does not loop.
    Begin(clip, clip && (clip->loop || clip == loopClip_), blend);
}

void Animator::Step() {
    if (state_.empty()) Restart();
    TakeTransition(false);
    fresh_ = false;
    if (!Advance()) return;
    onClipEnd(state_);
    // A listener of onClipEnd may have stopped the animator or begun another clip, so both are
    // checked afterwards.
    if (IsRunning() && HasEnded()) TakeTransition(true);
}

bool Animator::Allows(const Transition& transition, bool passEnded) const {
    if (transition.from && transition.from != state_) return false;
    // Flags that stay set must not restart their state in every step.
    if (!transition.from && !transition.trigger && transition.to == state_) return false;
    if (transition.atEnd && !passEnded && !IsHolding()) return false;
    if (transition.trigger && !triggers_.contains(*transition.trigger)) return false;
    // A transition without flags passes, since all_of holds for an empty range.
    return std::ranges::all_of(transition.flags,
                               [&](const auto& flag) { return GetBool(flag.first) == flag.second; });
}

void Animator::TakeTransition(bool passEnded) {
    // The first match wins, so the order of the transitions is their priority.
    const auto taken =
        std::ranges::find_if(transitions_, [&](const auto& each) { return Allows(each, passEnded); });
    if (taken == transitions_.end()) return;
    // Only the trigger that was used is cleared; others stay set for later steps.
    if (taken->trigger) triggers_.erase(*taken->trigger);
    // Flags set before the first step lead straight to their state without a blend, while a
    // trigger blends even then.
    Enter(taken->to, !fresh_ || taken->trigger);
}

}  // namespace tricklet
