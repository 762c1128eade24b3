/*
 * Keeps the scene tree: who owns whom, the order of siblings, and which nodes are active or about
 * to go. A parent owns its children and components, and `parent_` points back up. `Destroy` only
 * marks a tree as ending and queues it with the scene, so `Children` and `Find` skip ending nodes
 * unless they are called on one. `active_` caches a node's own switch combined with its parent's
 * `active_`, and `RefreshActivity` restores that after a switch or a move.
 */
#include "engine/Node.h"

#include <algorithm>
#include <deque>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace tricklet {

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), active_(!parent || parent->active_) {}

Node::~Node() = default;

Ref<Node> Node::CreateChild(std::string name) {
    Node* child = children_.emplace_back(new Node(std::move(name), this)).get();
    // The marking of the tree has already passed here, so a late child must be marked by hand.
    if (IsEnding()) child->MarkEnding();
    InvalidateLayout();
    return child;
}

void Node::Destroy() {
    // Keeps a node from being queued twice, also when it is ending only because a node above it
    // was destroyed.
    if (IsEnding()) return;
    if (!parent_) throw Error("the root \"{}\" can't be destroyed", name_);
    MarkTreeEnding();
    Scene::I().destroyed_.push_back(this);
    parent_->InvalidateLayout();
    Scene::I().Changed();
}

void Node::MarkTreeEnding() {
    MarkEnding();
    for (const auto& component : components_) component->MarkEnding();
    for (const auto& child : children_) child->MarkTreeEnding();
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    InvalidateLayout();
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Under an inactive parent the node's own switch changes nothing yet, so there is nobody to
    // tell.
    if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
    // The whole tree is right before any component hears of it, as those may change it again.
    std::vector<Ref<Component>> changed;
    CollectActivityChanges(changed);
    Scene::I().Changed();
    if (!active_) {
        for (const Ref<Component>& component : changed) component->StopRoutines();
    }
    // These calls may change the tree, so they walk the collected handles and not the live lists.
    for (const Ref<Component>& component : changed) component->RefreshRunning();
}

void Node::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
    active_ = !active_;
    layoutStale_ = true;
    for (const auto& component : components_) changed.emplace_back(component.get());
    for (const auto& child : children_) {
        // A child that is switched off itself was inactive before and stays so, and with it
        // everything below. Flipping it would make it wrong.
        if (child->activeSelf_) child->CollectActivityChanges(changed);
    }
}

// Hands ownership to the caller, who must put the node into a list again or it is deleted.
// `parent_` still names the old parent.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& next = parent ? *parent : Scene::I().Backstage();
    if (!parent_ || next.IsUnder(this)) throw Error("{} can't be put under {}", Path(), next.Path());
    // What is destroyed stays where it will be deleted.
    if (IsEnding()) return;
    // Read before the move, since all of these depend on the old parent.
    const Vec2 position = Position(), scale = WorldScale(), size = Size();
    const float rotation = WorldRotation();

    parent_->InvalidateLayout();
    next.children_.push_back(Detach());
    parent_ = &next;
    // `Position` above filled the cache. If that stayed, `SetPosition` would find the wanted
    // position already there and return without moving anything.
    ForgetPose();
    if (keep == Keep::WorldPose) {
        const Vec2 outer = next.WorldScale();
        if (outer.x != 0 && outer.y != 0) scale_ = {scale.x / outer.x, scale.y / outer.y};
        // A parent mirrored on one axis reverses turns: to appear at 30 degrees under an unturned
        // parent scaled (-1, 1), the local rotation must be -30. `WorldRotation` applies the same
        // rule the other way.
        rotation_ = (rotation - next.WorldRotation()) * (outer.x * outer.y < 0 ? -1 : 1);
        SetSize(size);
        SetPosition(position);
    }
    // Needed even if no setter saw a change, because a stretched node takes its size from the new
    // parent.
    RectChanged();
    Scene::I().Changed();
    if (next.IsEnding()) MarkTreeEnding();
    RefreshActivity();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : children_) {
        if (IsEnding() || !child->IsEnding()) children.emplace_back(child.get());
    }
    return children;
}

int Node::ChildCount() const { return static_cast<int>(Children().size()); }

Ref<Node> Node::Child(int index) const {
    const auto children = Children();
    if (index < 0 || index >= std::ssize(children)) throw Error("{} has no child {}", Path(), index);
    return children[index];
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Searches level by level, so the nearest match wins. For "a/b", each "a" that is met has its
    // whole subtree searched for "b" first; if that fails, the search goes on, also below that
    // "a".
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children_) {
            if (child->IsEnding() && !IsEnding()) continue;
            if (child->name_ == path.substr(0, slash)) {
                if (slash == path.npos) return child.get();
                if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
            }
            open.push_back(child.get());
        }
    }
    return {};
}

bool Node::IsUnder(Ref<Node> ancestor) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node == ancestor.Get()) return true;
    }
    return false;
}

// Counts only siblings that are not ending, so an index can be lower than the place in
// `children_`.
int Node::SiblingIndex() const {
    int index = 0;
    if (!parent_) return index;
    for (const auto& sibling : parent_->children_) {
        if (sibling.get() == this) break;
        if (!sibling->IsEnding()) ++index;
    }
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_ || IsEnding() || index == SiblingIndex()) return;
    // Taken out first, so that `index` counts the other siblings only. Moving A to 2 in A, B, C
    // passes B and C and gives B, C, A. An index that is too high ends up last, a negative one
    // first.
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    auto place = siblings.begin();
    for (int passed = 0; place != siblings.end() && passed < index; ++place) {
        if (!(*place)->IsEnding()) ++passed;
    }
    siblings.insert(place, std::move(self));
    parent_->InvalidateLayout();
    if (active_) Scene::I().Changed();
}

void Node::BringToFront() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    if (IsEnding()) component->MarkEnding();
    InvalidateLayout();
    if (active_) Scene::I().Changed();
    return *components_.emplace_back(std::move(component));
}

// The component is in the list before it wakes, so it can already be found on its node. The
// reference stays good if waking adds more components, as the list holds pointers.
Component& Node::Adopt(std::unique_ptr<Component> component) {
    Component& attached = Attach(std::move(component));
    attached.Wake();
    attached.RefreshRunning();
    return attached;
}

// Walks the live lists, so `visit` must not add or remove nodes or components.
void Node::ForEachComponentBelow(const std::function<void(Component*)>& visit) const {
    for (const auto& component : components_) visit(component.get());
    for (const auto& child : children_) {
        if (IsEnding() || !child->IsEnding()) child->ForEachComponentBelow(visit);
    }
}

bool Node::SendUp(std::string_view handler) {
    const Callback<> found = Fields::FindHandlerAbove(*this, handler);
    if (!found) return false;
    found();
    return true;
}

void Node::SetOpacity(float opacity) {
    if (opacity_ == Clamp01(opacity)) return;
    opacity_ = Clamp01(opacity);
    if (active_) Scene::I().Changed();
}

bool Node::IsHittable() const {
    if (hittable_) return *hittable_;
    return std::ranges::any_of(components_, [](const auto& component) { return component->WantsHits(); });
}

void Node::InvalidateLayout() {
    // Doesn't stop at a node that is already stale: each note is cleared on its own, so the nodes
    // above may have lost theirs.
    for (Node* node = this; node; node = node->parent_) node->layoutStale_ = true;
}

}  // namespace tricklet
