#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"

namespace tricklet {

/// Makes the nodes of one flattened template.
class TemplateBuilder {
public:
    /// The key under which a component's plain value is kept.
    static constexpr const char* kFirstField = "";

    static Ref<Node> Build(const Document& root, Node& parent);
    static bool IsComponentKey(std::string_view key);
    /// Whether a node's name or id is `name`.
    static bool IsCalled(const Document& node, std::string_view name);

    /// See `FieldValue::Target`.
    Ref<Node> Resolve(Node& from, std::string_view path) const;

private:
    struct MadeComponent {
        Component* component;
        const Document* fields;
    };

    void Make(Node& node, const Document& source);
    void Shape(Node& node) const;
    /// The nearest match at or below `top`.
    Node* FindFrom(Node& top, std::string_view path) const;

    Node* root_ = nullptr;
    std::unordered_map<const Node*, const Document*> sources_;
    std::vector<MadeComponent> components_;
};

}  // namespace tricklet
