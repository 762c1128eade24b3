#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace tricklet {

/// Game seconds. A routine always waits at least one step.
struct Seconds {
    float value = 0;
};
struct NextStep {};
/// After this step's tweens, physics and triggers.
struct EndOfStep {};

/// A function that waits between its statements. Start it with `Object::StartRoutine`:
///
///     Routine Blink() { lamp->SetActive(true); co_yield Seconds{0.5f}; lamp->SetActive(false); }
///
/// Write it as a member function that takes its arguments by value, never as a lambda with captures:
/// those are gone by the first wait.
class [[nodiscard]] Routine {
public:
    using Wait = std::variant<NextStep, Seconds, EndOfStep, Routine*>;

    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always yield_value(NextStep next) { return Await(next); }
        std::suspend_always yield_value(Seconds seconds) { return Await(seconds); }
        std::suspend_always yield_value(EndOfStep end) { return Await(end); }
        /// Runs another routine to its end. It must be a named local: GCC 12 destroys temporaries
        /// made inside a `co_yield` expression twice.
        std::suspend_always yield_value(Routine& nested) { return Await(&nested); }
        void yield_value(Routine&&) = delete;
        template <class T>
        void await_transform(T&&) = delete;

    private:
        std::suspend_always Await(Wait what) {
            wait = what;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Lets a started routine be stopped. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Safe on an empty or finished handle, and from inside the routine itself.
    void Stop();
    bool IsRunning() const;

private:
    friend class Scheduler;
    struct Run;

    std::weak_ptr<Run> run_;
};

}  // namespace tricklet
