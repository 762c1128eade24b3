/*
 * Turns a parsed template into live nodes in stages. Make first creates the whole tree, attaches
 * the components and notes which document each node came from; then every component's fields are
 * loaded, and Shape lays the nodes out from the root down. Fields wait for the full tree because a
 * path in one may lead to a node anywhere in it. Components wake last, so an error in a key, field
 * or layout detaches the tree before any of them has started.
 */
#include "engine/assets/TemplateBuilder.h"

#include <deque>

#include "engine/assets/Document.h"

namespace tricklet {

namespace {

constexpr std::string_view kNodeKeys[] = {"name",    "id",     "at",       "size",      "width",
                                          "height",  "anchor", "pivot",    "anchorMin", "anchorMax",
                                          "stretch", "scale",  "rotation", "active",    "opacity",
                                          "hit",     "tag",    "layer",    "children"};

template <class T>
std::optional<T> Given(const Document& node, std::string_view key) {
    // Stays empty only for a missing key, so each caller picks its own default.
    std::optional<T> given;
    if (const Document* value = node.Find(key)) Read(FieldValue(*value), given);
    return given;
}

Vec2 SizeOf(const Node& node, const Document& source) {
    std::optional<Vec2> natural;
    for (const auto& component : node.Components()) {
        // The first component with a natural size decides, in the order of attachment.
        if (!natural) natural = component->NaturalSize();
    }
    const auto width = Given<float>(source, "width"), height = Given<float>(source, "height");
    const auto stated = Given<Vec2>(source, "size");
    Vec2 size = stated.value_or(natural.value_or(Vec2{100, 100}));
    // One stated side scales the other in proportion: a natural 200 by 100 with width 50 gives 50
    // by 25. With both stated, each simply replaces its side at the end. The check for sizes above
    // 0 keeps the division valid.
    if (!stated && natural && size.x > 0 && size.y > 0) {
        size = size * (width ? *width / size.x : height ? *height / size.y : 1);
    }
    // Between anchors that lie apart, an axis without a stated size gets 0, not the natural size
    // or 100.
    if (!stated && node.AnchorMin().x != node.AnchorMax().x) size.x = 0;
    if (!stated && node.AnchorMin().y != node.AnchorMax().y) size.y = 0;
    return {width.value_or(size.x), height.value_or(size.y)};
}

}  // namespace

bool TemplateBuilder::IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

bool TemplateBuilder::IsCalled(const Document& node, std::string_view name) {
    const Document *id = node.Find("id"), *given = node.Find("name");
    return (id && FieldValue(*id).String() == name) || (given && FieldValue(*given).String() == name);
}

Ref<Node> TemplateBuilder::Build(const Document& root, Node& parent) {
    TemplateBuilder builder;
    Node& node = *parent.CreateChild("");
    builder.root_ = &node;
    try {
        builder.Make(node, root);
        // Parents come before their children here, so a component can't count on fields further
        // down being loaded when it binds.
        for (const auto [component, fields] : builder.components_) {
            Fields::Load(FieldValue(*fields, &builder, component->node_), [component = component](Fields& f) {
                component->Bind(f);
                f("enabled", component->enabled_);
            });
        }
        builder.Shape(node);
    } catch (...) {
        node.Detach();
        throw;
    }
    // All are awake before the first is set running.
    for (const MadeComponent& made : builder.components_) made.component->Wake();
    for (const MadeComponent& made : builder.components_) made.component->RefreshRunning();
    return &node;
}

void TemplateBuilder::Make(Node& node, const Document& source) {
    // Only pointers are kept, so the document must outlive the builder.
    sources_[&node] = &source;
    node.SetName(Given<std::string>(source, "name").value_or(""));
    node.SetActive(Given<bool>(source, "active").value_or(true));
    for (const auto& [key, value] : std::get<Document::Members>(source.value)) {
        if (IsComponentKey(key)) {
            auto component = ComponentTypes::Create(key);
            if (!component) value.Fail(fmt::format("there is no component \"{}\"", key));
            components_.push_back({&node.Attach(std::move(component)), &value});
        } else if (std::ranges::count(kNodeKeys, key) == 0) {
            // A misspelt key fails at its own place in the file rather than being ignored.
            value.Fail(fmt::format("a node has no \"{}\"", key));
        }
    }
    if (const Document* children = source.Find("children")) {
        for (const Document& child : std::get<Document::Array>(children->value))
            Make(*node.CreateChild(""), child);
    }
}

// Anchors must be set before the size, since SizeOf reads them, and "at" is added after
// stretching, to the position that this leaves.
void TemplateBuilder::Shape(Node& node) const {
    const Document& source = *sources_.at(&node);
    const Vec2 anchor = Given<Vec2>(source, "anchor").value_or(node.AnchorMin());
    node.SetAnchors(Given<Vec2>(source, "anchorMin").value_or(anchor),
                    Given<Vec2>(source, "anchorMax").value_or(anchor));
    node.SetPivot(Given<Vec2>(source, "pivot").value_or(node.Pivot()));

    const Document* stretch = source.Find("stretch");
    // Anything but a bool is read as insets; `true` stretches without any, and `false` counts as
    // no stretch at all.
    if (stretch && !FieldValue(*stretch).IsBool()) {
        node.Stretch(*Given<Insets>(source, "stretch"));
    } else if (stretch && FieldValue(*stretch).Bool()) {
        node.Stretch();
    } else {
        node.SetSizeDelta(SizeOf(node, source));
    }
    node.SetAnchoredPosition(node.AnchoredPosition() + Given<Vec2>(source, "at").value_or(Vec2{}));
    node.SetScale(Given<Vec2>(source, "scale").value_or(node.Scale()));
    node.SetRotation(Given<float>(source, "rotation").value_or(0));
    node.SetOpacity(Given<float>(source, "opacity").value_or(1));
    // Stays an optional, so that an unstated "hit" differs from `false`.
    node.hittable_ = Given<bool>(source, "hit");
    node.tag = Given<std::string>(source, "tag").value_or("");
    node.layer = Given<std::string>(source, "layer").value_or("");
    for (const auto& child : node.ChildList()) Shape(*child);
}

Ref<Node> TemplateBuilder::Resolve(Node& from, std::string_view path) const {
    if (path == ".") return &from;
    // Searches below the starting node first, then below each ancestor in turn, so the closest
    // match wins. It stops at the template's root and never reaches nodes outside.
    for (Node* scope = &from;; scope = scope->parent_) {
        if (Node* found = FindFrom(*scope, path)) return found;
        if (scope == root_) return {};
    }
}

Node* TemplateBuilder::FindFrom(Node& top, std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "a/b", a node called "a" counts only if "b" is then found from it, at any depth;
    // otherwise the search moves on to the next "a".
    const auto match = [&](Node& node) -> Node* {
        if (!IsCalled(*sources_.at(&node), path.substr(0, slash))) return nullptr;
        return slash == path.npos ? &node : FindFrom(node, path.substr(slash + 1));
    };
    // Goes level by level, so a shallow match beats a deeper one.
    for (std::deque<Node*> open{&top}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->ChildList()) {
            if (Node* found = match(*child)) return found;
            open.push_back(child.get());
        }
    }
    // Last, so that a level named "7" can have a piece named "7".
    return match(top);
}

}  // namespace tricklet
