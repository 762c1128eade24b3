#pragma once

#include <string>

namespace tricklet {

/// A library loaded when it is first needed rather than with the program, for one that brings many
/// libraries of its own which most sessions, or the first frame, do without. Its entry points are taken by
/// name; a header gives their types. Never unloaded: such libraries leave handlers behind for the program's
/// exit.
class LoadedLibrary {
public:
    /// Throws when the file can't be loaded, naming the library as `what`, "the web library" say.
    LoadedLibrary(const std::string& file, std::string what);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    /// One of the library's entry points, taken by name as it is made, which calls as the function does:
    /// `LoadedLibrary::Entry<decltype(&curl_easy_init)> easyInit{library_, "curl_easy_init"};`. The type is
    /// the function's pointer, so that nothing names the function itself and the program need not link it.
    template <class Function>
    class Entry {
    public:
        /// Throws when the library has no entry point of that name.
        Entry(const LoadedLibrary& library, const char* name)
            : pointer_(reinterpret_cast<Function>(library.Symbol(name))) {}
        // NOLINTNEXTLINE(google-explicit-constructor): it stands for the function, and calls as it does.
        operator Function() const { return pointer_; }

    private:
        Function pointer_;
    };

private:
    void* Symbol(const char* name) const;

    void* handle_;
    std::string what_;
};

}  // namespace tricklet
