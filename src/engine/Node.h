#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace tricklet {

class Component;

/// What `Node::SetParent` keeps.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a named rectangle with components and children. Later siblings are drawn
/// in front. Under the canvas, world positions are screen pixels (origin bottom left, y up) and
/// everything local is in canvas units.
class Node final : public Object {
public:
    /// A new last child: 100 by 100, centred.
    Ref<Node> CreateChild(std::string name);
    /// Stops the node and all below it at once, and deletes them at the end of the step.
    void Destroy();
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Canvas/layerTop/PlayPanel", for messages.
    std::string Path() const;

    // Activity

    bool IsActiveSelf() const { return activeSelf_; }
    /// This node and every one above it is active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // Tree

    Ref<Node> Parent() const { return parent_; }
    /// Makes this the last child of `parent`; none puts it backstage (see `Scene`).
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// A copy, so the tree may change while it is walked. Destroyed children are left out.
    std::vector<Ref<Node>> Children() const;
    /// The live list with destroyed children still in it, for walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildList() const { return children_; }
    int ChildCount() const;
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const;
    /// The nearest node of that name below this one; "a/b" is a "b" somewhere below an "a".
    Ref<Node> Find(std::string_view path) const;
    /// True for the node itself too.
    bool IsUnder(Ref<Node> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    void SendToBack() { SetSiblingIndex(0); }

    // Components

    /// Adds a component and wakes it.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        return static_cast<T*>(&Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, or none.
    template <class T>
    Ref<T> Get() const {
        return GetRaw<T>();
    }
    /// The same for an interface that no `Ref` can hold.
    template <class T>
    T* GetRaw() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this node or the nearest one above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->GetRaw<T>()) return found;
        }
        return {};
    }
    /// On this node and all below it, active or not, in drawing order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> all;
        ForEachComponentBelow([&](Component* component) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        });
        return all;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// Calls the nearest handler of that name (see `Fields::Handler`) on this node or above it.
    /// False when there is none.
    bool SendUp(std::string_view handler);

    // Pose. A position is the pivot's.

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    /// From the parent's pivot, in the parent's units.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// From the anchors, in the parent's units: a template's "at".
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    /// Local, in degrees anticlockwise, as it was set (not wrapped).
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    float WorldRotation() const;
    /// Local. A negative factor mirrors.
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// The product of the scales down to this node.
    Vec2 WorldScale() const;
    /// From this node's own space, whose origin is its pivot.
    const Affine& ToWorld() const;
    /// A world point in this node's own space; the origin when the node is scaled to nothing.
    Vec2 ToLocal(Vec2 worldPoint) const;

    // Rectangle

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// The size beyond the span between the anchors; equal to `Size` while they coincide.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    /// Fractions of the parent's rectangle, (0, 0) being its lower left corner.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// A fraction of the node's own rectangle.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The lower left corner from `AnchorMin`, and the upper right one from `AnchorMax`.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Fills the parent.
    void Stretch(Insets insets = {});
    /// In the node's own space.
    Rect LocalRect() const;
    /// The upright box around the turned and scaled rectangle, in world space.
    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

    // Look and touch

    /// Fades everything drawn by this node and below it.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity);
    /// Whether a raycast finds this rectangle. Unless it is set, only nodes that handle the pointer
    /// (buttons, pieces, scroll views) are found, so scenery never gets in a finger's way.
    bool IsHittable() const;
    void SetHittable(bool hittable) { hittable_ = hittable; }

    /// Free labels for game logic and physics queries.
    std::string tag, layer;

    // Layout

    /// Notes that a size, a child or a content changed here, for the layouts at and above this node.
    void InvalidateLayout();
    /// Whether that happened here or below since the last call, which clears the note.
    bool TakeLayoutInvalidation() { return std::exchange(layoutStale_, false); }

private:
    friend class Scene;
    friend class TemplateBuilder;

    Node(std::string name, Node* parent);
    Component& Attach(std::unique_ptr<Component> component);
    Component& Adopt(std::unique_ptr<Component> component);
    void ForEachComponentBelow(const std::function<void(Component*)>& visit) const;
    Vec2 AnchorPoint() const;
    void PoseChanged();
    void RectChanged();
    void ForgetPose();
    void ForgetRect();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);
    void MarkTreeEnding();
    std::unique_ptr<Node> Detach();

    std::string name_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_, sizeDelta_{100, 100}, scale_{1, 1};
    float rotation_ = 0, opacity_ = 1;
    bool activeSelf_ = true, active_ = true, layoutStale_ = false;
    std::optional<bool> hittable_;
    mutable std::optional<Affine> toWorld_;
};

}  // namespace tricklet
