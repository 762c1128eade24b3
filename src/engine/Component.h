#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Callback.h"
#include "engine/Fields.h"
#include "engine/Node.h"

namespace tricklet {

/// Behaviour on a node. In order: `Bind` (the template's values arrive), `Awake`, `OnEnable`,
/// `Start`, `Update` each step, `OnDisable`, `OnDestroy`.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    /// A disabled component is not started or updated, and draws or handles nothing.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node, and not destroyed.
    bool IsRunning() const { return enabled_ && node_->IsActive() && !IsEnding(); }

    // The node's everyday operations.

    const std::string& Name() const { return node_->Name(); }
    bool IsActive() const { return node_->IsActive(); }
    bool IsActiveSelf() const { return node_->IsActiveSelf(); }
    void SetActive(bool active) { node_->SetActive(active); }
    Vec2 Position() const { return node_->Position(); }
    void SetPosition(Vec2 position) { node_->SetPosition(position); }
    Vec2 AnchoredPosition() const { return node_->AnchoredPosition(); }
    void SetAnchoredPosition(Vec2 position) { node_->SetAnchoredPosition(position); }
    float Rotation() const { return node_->Rotation(); }
    void SetRotation(float degrees) { node_->SetRotation(degrees); }
    Vec2 Scale() const { return node_->Scale(); }
    void SetScale(Vec2 scale) { node_->SetScale(scale); }
    void SetScale(float scale) { node_->SetScale(scale); }
    Vec2 Size() const { return node_->Size(); }
    void SetSize(Vec2 size) { node_->SetSize(size); }
    void BringToFront() { node_->BringToFront(); }
    template <class T>
    Ref<T> Get() const {
        return node_->Get<T>();
    }

    /// Declares the template fields and handlers, and does nothing else: it is called many times.
    /// An override calls its base's too.
    virtual void Bind(Fields&) {}
    /// The size that a template gives the node when it states none, such as a picture's own.
    virtual std::optional<Vec2> NaturalSize() const { return {}; }
    /// True makes the node hittable by default.
    virtual bool WantsHits() const { return false; }

protected:
    /// Once the whole template is built and bound, active or not.
    virtual void Awake() {}
    /// Whenever `IsRunning` becomes true, and false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update; so after whatever the creator calls straight away.
    virtual void Start() {}
    virtual void Update() {}
    /// At the end of the step in which the node was destroyed; handles still work. Not called when
    /// the engine itself ends.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    void Wake();
    void RefreshRunning();

    Node* node_ = nullptr;
    bool enabled_ = true, awake_ = false, running_ = false, started_ = false;
};

/// The component classes that templates can name.
namespace ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();
bool Register(std::string_view name, const std::type_info& type, Factory factory);
/// Null for an unknown name.
std::unique_ptr<Component> Create(std::string_view name);
/// The registered name of the component's class; empty when it has none.
std::string_view NameOf(const Component& component);

}  // namespace ComponentTypes

}  // namespace tricklet

/// Lets templates use a class under its own name. Put it in the class's source file.
#define TRICKLET_COMPONENT(Class) TRICKLET_COMPONENT_AS(Class, #Class)
/// The same under another name, such as "Fool.Level1".
#define TRICKLET_COMPONENT_AS(Class, name)                                                        \
    [[maybe_unused]] static const bool kRegistered##Class = ::tricklet::ComponentTypes::Register( \
        name, typeid(Class),                                                                      \
        []() -> std::unique_ptr<::tricklet::Component> { return std::make_unique<Class>(); })
