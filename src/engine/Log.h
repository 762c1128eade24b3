#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tricklet {

/// What the engine and the game throw. The step that it interrupts logs it and goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

enum class Severity { Info, Warning, Error };

/// The engine log. An error is a fault of ours and fails every test and script; what merely comes
/// from outside in bad shape (a save, a remote text) is a warning.
namespace Log {

/// Sends a line to `Engine::logged` and, unless it is mere information, to standard error.
/// Main thread only.
void Write(Severity severity, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Calls `work`; an exception is logged and goes no further.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Write(Severity::Error, error.what());
    }
}

}  // namespace tricklet
