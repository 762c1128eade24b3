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

    /// Throws when the library has no entry point of that name.
    template <class Function>
    void Find(Function& entry, const char* name) const {
        entry = reinterpret_cast<Function>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    void* handle_;
    std::string what_;
};

}  // namespace tricklet
