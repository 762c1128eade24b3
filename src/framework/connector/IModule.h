#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Shared.h"
#include "engine/assets/Template.h"

namespace tricklet::Kestrel {

/// A themed module as the application sees it: a first screen to load, and assets to let go of.
class IModule {
public:
    virtual ~IModule() = default;
    /// Loads the home list, which runs by itself once it is instantiated. After a failure, which is
    /// logged, `done` gets an empty template.
    virtual void LoadHomeList(Callback<Template> done) = 0;
    /// Call it after destroying the module's nodes.
    virtual void ReleaseAllRes() = 0;
};

/// The installed modules, by the names of their modes: "fool", "detective".
class Modules {
public:
    static Modules& I() { return Shared<Modules>(); }

    void Add(std::string mode, std::unique_ptr<IModule> module) {
        modules_[std::move(mode)] = std::move(module);
    }
    /// Null when the game has no such module.
    IModule* Find(std::string_view mode) const {
        const auto found = modules_.find(mode);
        return found == modules_.end() ? nullptr : found->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<IModule>, std::less<>> modules_;
};

}  // namespace tricklet::Kestrel
