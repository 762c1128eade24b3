#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Shared.h"

namespace tricklet {

/// Runs routines. Game code reaches it through `Object::StartRoutine`.
class Scheduler {
public:
    static Scheduler& I() { return Shared<Scheduler>(); }

    RoutineHandle Start(Ref<Object> owner, Routine routine);
    void StopAll(Ref<Object> owner);

    /// Resumes the routines whose time has come, in the order they were started.
    void ResumeDue();
    void ResumeAtEndOfStep();

private:
    using Run = RoutineHandle::Run;

    static void Resume(Run& run);
    void ResumeWaiting(bool atEndOfStep);

    std::vector<std::shared_ptr<Run>> runs_;
};

}  // namespace tricklet
