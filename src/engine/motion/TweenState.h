#pragma once

#include <optional>

#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"

namespace tricklet {

/// A tween or a sequence as a timeline: a delay, then passes of equal length. Private to the engine.
struct Tween::State {
    /// Writes the value for a progress: 0 is the start value, 1 the end value.
    using Writer = std::function<void(float progress)>;

    struct Entry {
        double at = 0;
        std::shared_ptr<State> tween;
    };

    /// Whether it may still write and call back. Any callback can change the answer.
    bool MayRun() const;
    /// With the delay and all passes; infinite for an endless loop.
    double TotalSeconds() const;
    /// Moves forwards to `time` since the start of the delay, with the callbacks on the way.
    void RunTo(double time);
    void Kill();
    /// Takes `tween` into this sequence.
    void Adopt(double at, const std::shared_ptr<State>& tween);

    Ref<Object> owner;
    std::optional<Ref<Node>> target;
    /// Of one pass.
    double seconds = 0;
    double delay = 0;
    /// None: for ever.
    std::optional<int> passes = 1;
    Loop loop = Loop::Restart;
    Curve ease{Ease::Linear};
    bool relative = false;
    /// Reads the start value when the tween first moves. Empty for a sequence.
    std::function<Writer(State&)> begin;
    /// The progress at which a path reaches each waypoint; `begin` fills it.
    std::vector<float> waypoints;
    std::function<void()> onComplete, onStepComplete, onUpdate;
    std::function<void(int)> onWaypoint;

    /// A sequence's tweens, in the order in which they start.
    std::vector<Entry> entries;
    double lastAppendAt = 0;
    const State* parent = nullptr;

    double elapsed = 0;
    bool paused = false, finished = false, killed = false;

private:
    bool IsBackwards(int pass) const { return loop == Loop::Yoyo && pass % 2 == 1; }
    /// It, or a sequence that holds it.
    bool LoopsForever() const;
    float Progress(int pass, double time) const;
    void RunPass(double time);
    void ReportWaypoints(float progress);
    void StartPassAfresh();
    void Rewind(bool rereadStart);
    void Show(double time);
    void ShowPass(int pass, double time);
    void Call(const std::function<void()>& callback) const;

    Writer write_;
    int pass_ = 0;
    std::size_t nextWaypoint_ = 0;
};

}  // namespace tricklet
