#include "engine/Engine.h"

#include <mutex>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/assets/Catalog.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/motion/ClipComponent.h"
#include "engine/motion/Tweener.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Layout.h"

namespace tricklet {

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): there is one engine at a time.
Engine* running = nullptr;

/// About what a level or a panel holds. Fewer go all the time, as effects end.
constexpr std::size_t kComponentsOfAScreen = 50;

/// A screen that goes leaves holes all through the heap, which the C library would keep for itself; a player
/// who goes through a hundred levels would see the game's memory creep up with no leak to blame. A few
/// milliseconds as a screen closes give them back.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The C library gives each thread that allocates an arena of its own, up to eight a core. Each of the
/// threads that rasterise pictures kept some megabytes in its arena, and crept by about one over ten tours
/// of every level; sharing one among all threads but the main one cost no time that could be measured.
void ShareOneArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// What other threads share with the main one. They have no engine to find it through.
struct {
    std::mutex lock;
    std::optional<std::thread::id> mainThread;
    std::vector<std::function<void()>> posted;
} mailbox;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void RunPosted() {
    std::unique_lock guard(mailbox.lock);
    const auto posted = std::exchange(mailbox.posted, {});
    guard.unlock();
    for (const auto& work : posted) Guarded(work);
}

}  // namespace

Engine::Engine(EngineSetup setup) : setup_(std::move(setup)) {
    if (running) throw Error("an engine is already running");
    running = this;
    ShareOneArena();
    {
        const std::lock_guard guard(mailbox.lock);
        mailbox.mainThread = std::this_thread::get_id();
    }
    try {
        Random::Seed(setup_.seed);
        // In this order, so that they are the last to go.
        Store::I();
        Scene::I();
        Scheduler::I();
    } catch (...) {
        Shutdown();
        throw;
    }
}

Engine::~Engine() {
    Store::I().Commit();
    Shutdown();
}

void Engine::Shutdown() {
    {
        const std::lock_guard guard(mailbox.lock);
        mailbox.mainThread.reset();
        mailbox.posted.clear();
    }
    while (!shared_.empty()) {
        const SharedInstance last = std::move(shared_.back());
        shared_.pop_back();
        *last.slot = nullptr;
    }
    running = nullptr;
}

Engine& Engine::I() {
    if (!running) throw Error("no engine is running");
    return *running;
}

void Engine::Step() {
    ++steps_;
    RunPosted();
    Catalog::I().Step();
    Input::I().BeginStep();
    PointerRouter::I().Step();
    Scene::I().RunStarts();
    Scene::I().RunUpdates();
    Scheduler::I().ResumeDue();
    Tweener::I().Step();
    ClipComponent::StepAll();
    Physics::Step();
    Scheduler::I().ResumeAtEndOfStep();
    if (Scene::I().DeleteDestroyed() >= kComponentsOfAScreen) ReturnFreedMemory();
    Layouts::Flush();
    Store::I().EndStep();
}

void Engine::Post(std::function<void()> work) {
    const std::lock_guard guard(mailbox.lock);
    if (mailbox.mainThread) mailbox.posted.push_back(std::move(work));
}

bool Engine::IsMainThread() {
    const std::lock_guard guard(mailbox.lock);
    return mailbox.mainThread == std::this_thread::get_id();
}

void detail::KeepShared(std::shared_ptr<void> instance, void** slot) {
    Engine::I().shared_.push_back({std::move(instance), slot});
}

void Log::Write(Severity severity, std::string_view message) {
    // A listener that fails would otherwise log itself into an endless loop.
    static bool listening = false;
    if (running && !listening) {
        listening = true;
        running->logged(severity, message);
        listening = false;
    }
    if (severity != Severity::Info && (!running || running->Setup().printLog)) {
        fmt::print(stderr, "{}: {}\n", severity == Severity::Error ? "error" : "warning", message);
    }
}

std::int64_t Time::Steps() { return Engine::I().Steps(); }
double Time::Elapsed() { return static_cast<double>(Steps()) / kStepsPerSecond; }

Device& Device::I() {
    Engine& engine = Engine::I();
    return engine.setup_.device ? *engine.setup_.device : engine.plainDevice_;
}

LocalTime Device::Now() const {
    using namespace std::chrono;
    return local_days(2024y / March / 15) + 12h + milliseconds(Time::Steps() * 1000 / Time::kStepsPerSecond);
}

}  // namespace tricklet
