/*
 * Keeps the started routines and drives each from wait to wait. Start runs a routine up to its
 * first wait; after that ResumeDue and ResumeAtEndOfStep pick the runs whose step has come, and
 * Resume takes each on to its next wait. Stopping only sets a flag, so a routine may stop itself
 * and still run on to its next wait.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace tricklet {

struct RoutineHandle::Run {
    Ref<Object> owner;
    Routine routine;
    /// The routine, then those that it is waiting for. The nested ones live in their callers' frames.
    std::vector<Routine::Handle> stack;
    std::int64_t dueStep = 0;
    bool atEndOfStep = false;
    bool stopped = false;

    bool IsOver() const { return stopped || stack.empty() || !IsLive(owner); }
};

namespace {

std::int64_t StepsIn(float seconds) {
    // The allowance keeps 0.1 s, which a float holds as a little more, at 6 steps.
    return std::max(1LL, std::llround(std::ceil(seconds * Time::kStepsPerSecond - 0.001f)));
}

}  // namespace

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->IsOver();
}

RoutineHandle Scheduler::Start(Ref<Object> owner, Routine routine) {
    // Taken before the move below empties `routine`.
    const Routine::Handle first = routine.handle_;
    const auto run = std::make_shared<Run>(owner, std::move(routine), std::vector{first});
    // Listed before it first runs, so that a StopAll from inside the routine finds it.
    runs_.push_back(run);
    Resume(*run);
    RoutineHandle handle;
    handle.run_ = run;
    return handle;
}

void Scheduler::StopAll(Ref<Object> owner) {
    for (const auto& run : runs_) {
        if (run->owner.Id() == owner.Id()) run->stopped = true;
    }
}

void Scheduler::Resume(Run& run) {
    while (!run.IsOver()) {
        const Routine::Handle top = run.stack.back();
        // A nested routine may be finished already, and resuming it again would be undefined
        // behaviour.
        if (!top.done()) top.resume();
        if (const std::exception_ptr failure = top.promise().failure) {
            // A failure in a nested routine ends the whole run: its callers are not resumed and
            // can't catch it.
            run.stopped = true;
            Guarded([&] { std::rethrow_exception(failure); });
            return;
        }
        const Routine::Wait& wait = top.promise().wait;
        if (top.done()) {
            // The loop then resumes the caller within the same step.
            run.stack.pop_back();
        } else if (const auto* nested = std::get_if<Routine*>(&wait)) {
            run.stack.push_back((*nested)->handle_);
        } else {
            const auto* seconds = std::get_if<Seconds>(&wait);
            run.atEndOfStep = std::holds_alternative<EndOfStep>(wait);
            // At step 100, Seconds{0.5f} falls due at 130, NextStep at 101 and EndOfStep at 100,
            // this step's own end.
            run.dueStep = Time::Steps() + (run.atEndOfStep ? 0 : seconds ? StepsIn(seconds->value) : 1);
            return;
        }
    }
}

void Scheduler::ResumeWaiting(bool atEndOfStep) {
    // By index: routines start routines, and those have had their turn.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Run& run = *runs_[i];
        if (run.atEndOfStep == atEndOfStep && run.dueStep <= Time::Steps()) Resume(run);
    }
}

void Scheduler::ResumeDue() { ResumeWaiting(false); }

void Scheduler::ResumeAtEndOfStep() {
    ResumeWaiting(true);
    // Erasing a run destroys its coroutine frame, so it waits until the loop is over and none of
    // them is executing.
    std::erase_if(runs_, [](const auto& run) { return run->IsOver(); });
}

}  // namespace tricklet
