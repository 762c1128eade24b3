#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tricklet {

/// A recipe for a tree of nodes; docs/templates.md gives the format. Cheap to copy. As a field it is
/// an address, or a node written in place.
class Template {
public:
    Template() = default;

    /// The address may leave out ".prefab". None when there is no such file; a broken one throws.
    static std::optional<Template> Find(std::string_view address);
    /// Throws when there is no such file, too.
    static Template Load(std::string_view address);
    /// `address` is the file that errors name and that relative addresses start from.
    static Template Parse(std::string_view text, std::string_view address);

    explicit operator bool() const { return root_ != nullptr; }
    /// The root node's name.
    std::string Name() const;

    /// Builds the tree as the last child of `parent` (none: backstage) and wakes its components.
    /// A wrong field, name or picture throws an `Error` with the file and line, and nothing is left.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

    /// The same, answering the root's `T`. Throws when it has none.
    template <class T>
    Ref<T> Instantiate(Ref<Node> parent = {}) const {
        const Ref<Node> root = Instantiate(parent);
        if (const Ref<T> component = root->Get<T>()) return component;
        root->Destroy();
        throw Error("the template \"{}\" lacks the component that its user needs", Name());
    }

private:
    friend void Read(const FieldValue& value, Template& out);

    std::shared_ptr<const Document> root_;
};

void Read(const FieldValue& value, Template& out);

}  // namespace tricklet
