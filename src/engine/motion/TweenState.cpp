/*
 * Runs tweens and sequences along their timelines, in two ways. `RunTo` moves forwards, calls
 * callbacks and lets a sequence run its entries; `Show` and `ShowPass` only write the values for a
 * given time, which serves backward passes and putting entries back before a new pass. Parents own
 * their entries and entries point back, so `MayRun` can ask up the chain. Callbacks may kill or
 * extend a timeline, so its state is checked again after them.
 */
#include "engine/motion/TweenState.h"

#include <limits>
#include <ranges>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tricklet {
namespace {

// Neither a step nor most durations are exact in binary, and rounding must not cost a whole step.
constexpr double kSlack = 1e-4;

}  // namespace

bool Tween::State::MayRun() const {
    return !killed && IsLive(owner) && (!target || IsLive(*target)) && (!parent || parent->MayRun());
}

double Tween::State::TotalSeconds() const {
    // The delay counts once, not per pass: a delay of 1 and three passes of 2 seconds make 7.
    return passes ? delay + seconds * *passes : std::numeric_limits<double>::infinity();
}

void Tween::State::RunTo(double time) {
    const auto stopped = [this] { return finished || !MayRun(); };
    // Returning before `begin` means that the start value is read only once the delay is over.
    if (stopped() || time + kSlack < delay) return;
    if (begin && !write_) write_ = begin(*this);

    while (true) {
        // The first pass skips the product because zero times an infinite length is not a number.
        const double intoPass = time - delay - (pass_ > 0 ? pass_ * seconds : 0);
        const bool passEnds = intoPass + kSlack >= seconds;
        // A long step can cover several passes: with passes of 1 second, `RunTo(2.5)` ends two and
        // goes halfway into the third. Each ended pass is run to its exact length.
        RunPass(passEnds ? seconds : std::max(intoPass, 0.0));
        if (stopped()) return;
        if (!passEnds) return Call(onUpdate);

        const bool last = passes && pass_ + 1 >= *passes;
        if (last) {
            // Set before the callbacks, so that a `Complete` from inside one does nothing.
            finished = true;
            Call(onUpdate);
            Call(onStepComplete);
            return Call(onComplete);
        }
        ++pass_;
        Call(onStepComplete);
        if (stopped()) return;
        StartPassAfresh();
        // An endless loop of no length makes one pass a step.
        if (!passes && seconds < kSlack) return;
    }
}

float Tween::State::Progress(int pass, double time) const {
    // A pass of no length counts as finished, which also avoids dividing by zero.
    const float t = time < seconds ? static_cast<float>(time / seconds) : 1;
    return ease.Evaluate(IsBackwards(pass) ? 1 - t : t);
}

void Tween::State::RunPass(double time) {
    if (write_ || IsBackwards(pass_)) {
        ShowPass(pass_, time);
        if (write_) ReportWaypoints(Progress(pass_, time));
        return;
    }
    const double eased = std::isinf(seconds) ? time : seconds * Progress(pass_, time);
    const double now = time < seconds ? eased : seconds;
    // By index, since a callback may add to the sequence.
    for (std::size_t i = 0; i < entries.size() && !finished; ++i) {
        // A copy, since adding entries may move the vector's storage while this tween runs.
        const Entry entry = entries[i];
        entry.tween->RunTo(now - entry.at);
    }
}

void Tween::State::ReportWaypoints(float progress) {
    const bool backwards = IsBackwards(pass_);
    while (onWaypoint && nextWaypoint_ < waypoints.size()) {
        const std::size_t index = backwards ? waypoints.size() - 1 - nextWaypoint_ : nextWaypoint_;
        if (backwards ? progress > waypoints[index] : progress < waypoints[index]) return;
        // Counted before the call, so that a callback that runs the tween further does not get the
        // same waypoint twice.
        ++nextWaypoint_;
        Call([callback = onWaypoint, index] { callback(static_cast<int>(index)); });
    }
}

void Tween::State::StartPassAfresh() {
    // Turning round at the last waypoint is not reaching it again.
    nextWaypoint_ = IsBackwards(pass_) ? 1 : 0;
    if (IsBackwards(pass_)) return;
    const bool incremental = loop == Loop::Incremental;
    for (const Entry& entry : entries | std::views::reverse) {
        // In reverse, so that where entries share a value, the earliest one's start is what
        // remains. Incremental passes skip this and read their start values again, to build on
        // where the last pass ended.
        if (!incremental) entry.tween->Show(-1);
        entry.tween->Rewind(incremental);
    }
}

void Tween::State::Rewind(bool rereadStart) {
    finished = false;
    pass_ = 0;
    nextWaypoint_ = 0;
    if (rereadStart) write_ = nullptr;
    for (const Entry& entry : entries) entry.tween->Rewind(rereadStart);
}

/// Writes the values for any time of a timeline that has run before, and calls nothing.
void Tween::State::Show(double time) {
    if (!MayRun()) return;
    if (time <= delay) return ShowPass(0, -1);
    if (passes && time >= TotalSeconds()) return ShowPass(*passes - 1, seconds);
    if (seconds < kSlack) return ShowPass(0, seconds);
    // With a delay of 1 and passes of 2 seconds, time 6 is 1 second into pass 2, counted from 0.
    ShowPass(static_cast<int>((time - delay) / seconds), std::fmod(time - delay, seconds));
}

bool Tween::State::LoopsForever() const { return !passes || (parent && parent->LoopsForever()); }

void Tween::State::ShowPass(int pass, double time) {
    const float progress = Progress(pass, time);
    if (write_) {
        std::optional<Scene::Breath> breath;
        if (LoopsForever()) breath.emplace();
        return write_(progress + (loop == Loop::Incremental ? static_cast<float>(pass) : 0));
    }

    // Where several tweens write one value, the latest to have started wins, else the next to start.
    const double now = time < 0 ? time : seconds * progress;
    for (const Entry& entry : entries | std::views::reverse) {
        if (now < entry.at) entry.tween->Show(-1);
    }
    for (const Entry& entry : entries) {
        if (now >= entry.at) entry.tween->Show(now - entry.at);
    }
}

void Tween::State::Call(const std::function<void()>& callback) const {
    if (!callback || !MayRun()) return;
    const auto copy = callback;  // it may replace itself
    Guarded(copy);
}

void Tween::State::Kill() {
    killed = true;
    for (const Entry& entry : entries) entry.tween->Kill();
}

void Tween::State::Adopt(double at, const std::shared_ptr<State>& tween) {
    if (begin) throw Error("only a sequence can take in other tweens");
    if (tween->parent) throw Error("a tween can be in only one sequence");
    for (const State* above = this; above; above = above->parent) {
        if (above == tween.get()) throw Error("a sequence cannot contain itself");
    }
    tween->parent = this;
    // Entries with equal times keep the order in which they were added.
    entries.insert(std::ranges::upper_bound(entries, at, {}, &Entry::at), {at, tween});
    // The length is taken now, so the added tween's delay and loops must be set beforehand.
    seconds = std::max(seconds, at + tween->TotalSeconds());
}

}  // namespace tricklet
