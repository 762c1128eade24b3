#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/motion/ClipComponent.h"

namespace tricklet {

/// A state machine of clips, steered by flags and triggers. Disabling it freezes it. Deactivating its
/// node drops waiting triggers and sends it back to the start state; flags are kept.
///
/// Fields: "loop" (one clip, for ever) or "once" (one clip, at each activation); else "states" (clips
/// by name), "start" ("idle") and "transitions"; "speed". See docs/animation.md.
class Animator : public ClipComponent {
public:
    /// Names that no transition uses are accepted and change nothing.
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const { return flags_.contains(flag); }
    /// Waits until a transition uses it up.
    void SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }
    void ResetTrigger(std::string_view trigger) { triggers_.erase(std::string(trigger)); }

    /// Goes straight to the beginning of a state. Throws when there is no such state.
    void Play(std::string_view state);
    /// Back to the beginning of the start state.
    void Restart();
    const std::string& State() const { return state_; }

    /// When a state's clip reaches its end (a loop: each time), with the state's name.
    Signal<std::string> onClipEnd;

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Step() override;

private:
    struct Transition {
        /// None: from any state.
        std::optional<std::string> from;
        std::string to;
        std::optional<std::string> trigger;
        std::map<std::string, bool> flags;
        bool atEnd = false;

        void Bind(Fields& f);
    };

    bool Allows(const Transition& transition, bool passEnded) const;
    void TakeTransition(bool passEnded);
    void Enter(std::string_view state, bool blend);

    ClipRef loopClip_, onceClip_;
    std::map<std::string, ClipRef> states_;
    std::string start_ = "idle";
    std::vector<Transition> transitions_;

    std::string state_;
    std::set<std::string, std::less<>> flags_, triggers_;
    /// Not seen since it was activated, so there is no pose to blend from.
    bool fresh_ = true;
};

}  // namespace tricklet
