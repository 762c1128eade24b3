/*
 * Opens a shared library with `dlopen` and looks up its functions by name, turning a failure of
 * either into an `Error`.
 */
#include "platform/LoadedLibrary.h"

#include <dlfcn.h>

#include "engine/Log.h"

namespace tricklet {

LoadedLibrary::LoadedLibrary(const std::string& file, std::string what)
    : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)), what_(std::move(what)) {
    if (!handle_) throw Error("can't load {}: {}", what_, dlerror());
}

// Gives back only the handle: `RTLD_NODELETE` keeps the library in memory.
LoadedLibrary::~LoadedLibrary() { dlclose(handle_); }

void* LoadedLibrary::Symbol(const char* name) const {
    void* entry = dlsym(handle_, name);
    if (!entry) throw Error("{} has no {}", what_, name);
    return entry;
}

}  // namespace tricklet
