/*
 * Switches a component between running and not, and keeps the table that turns template names into
 * component objects. `RefreshRunning` does nothing before `Wake` has set `awake_`; after that it
 * calls `OnEnable` or `OnDisable` when `IsRunning` has come to differ from `running_`.
 */
#include "engine/Component.h"

#include <map>
#include <typeindex>

#include "engine/Scene.h"

namespace tricklet {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    node_->InvalidateLayout();
    if (IsActive()) Scene::I().Changed();
    RefreshRunning();
}

void Component::Wake() {
    // Set before `Awake` runs, so a nested or second call ends here and the component enters
    // `unstarted_` once.
    if (std::exchange(awake_, true)) return;
    Scene::I().unstarted_.push_back(this);
    Guarded([this] { Awake(); });
}

void Component::RefreshRunning() {
    if (!awake_ || running_ == IsRunning()) return;
    // Flipped before the hook, so an `OnEnable` that disables its own component gets its
    // `OnDisable`.
    running_ = !running_;
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

namespace {

// The maps keep views, so a registered name must outlive them, as a literal does.
struct Registry {
    std::map<std::string_view, ComponentTypes::Factory> factories;
    std::map<std::type_index, std::string_view> names;
};

/// Filled while the program starts, from any file.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) {
    if (!TheRegistry().factories.emplace(name, factory).second) {
        throw Error("two component classes are named \"{}\"", name);
    }
    TheRegistry().names.emplace(type, name);
    return true;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    const auto found = TheRegistry().factories.find(name);
    return found == TheRegistry().factories.end() ? nullptr : found->second();
}

std::string_view ComponentTypes::NameOf(const Component& component) {
    const auto found = TheRegistry().names.find(typeid(component));
    return found == TheRegistry().names.end() ? std::string_view() : found->second;
}

}  // namespace tricklet
