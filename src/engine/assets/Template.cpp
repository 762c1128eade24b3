/*
 * Turns template files into plain node trees and builds nodes from them. File finds and parses a
 * template, Root gives it a name, and Flatten starts a node from a copy of its base and lays the
 * written members over it through Change, which calls Flatten again for children. A base is
 * therefore fully flattened before anything in the copy is changed. One shared Flattener remembers
 * the bases already read and the names of files being read. A Template holds only the finished,
 * constant tree, which TemplateBuilder turns into nodes.
 */
#include "engine/assets/Template.h"

#include <deque>
#include <filesystem>
#include <set>

#include "engine/Scene.h"
#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/assets/TemplateBuilder.h"

namespace tricklet {

namespace {

using Members = Document::Members;

/// Replaces every "use" and "set" by what it stands for, leaving one plain tree of nodes.
class Flattener {
public:
    static Flattener& I() { return Shared<Flattener>(); }

    /// Null when there is no such file. A file that is being read already is an error at `user`.
    std::shared_ptr<const Document> File(std::string_view address, const Document* user = nullptr) {
        const std::string full = std::string(address) + (address.ends_with(".prefab") ? "" : ".prefab");
        if (const auto found = shared_.find(full); found != shared_.end()) return found->second;
        if (!Content::Exists(full)) return nullptr;
        // A name already in the set means that its flattening is still under way further up the
        // call stack, as when A uses B and B uses A.
        if (!reading_.insert(full).second && user) user->Fail(fmt::format("\"{}\" uses itself", full));
        // Erases the name on every way out, also when parsing or flattening throws, so that a
        // later attempt isn't taken for a cycle.
        const struct Done {
            std::set<std::string>& reading;
            const std::string& name;
            ~Done() { reading.erase(name); }
        } done{reading_, full};

        auto root = Root(Document::Parse(Content::Read(full), full));
        // Only what others build on is kept: a level's own template goes when the level does.
        if (user) shared_.emplace(full, root);
        return root;
    }

    std::shared_ptr<const Document> Root(const Document& written) {
        Document root = Flatten(written);
        // Asks the written document, not the flattened one, because that may have inherited its
        // base's name. A "UI/Button.prefab" without a name of its own becomes "Button".
        if (!written.Find("name")) {
            Put(root, "name",
                {std::filesystem::path(*written.file).stem().string(), written.file, written.line});
        }
        return std::make_shared<const Document>(std::move(root));
    }

    Document Flatten(const Document& written) {
        Document node{Members(), written.file, written.line};
        if (const Document* use = written.Find("use")) {
            const std::string address = FieldValue(*use).Address();
            const auto base = File(address, use);
            if (!base) use->Fail(fmt::format("there is no template \"{}\"", address));
            // A copy, so changes don't reach the shared base; the node keeps its own file and
            // line.
            node.value = base->value;
        }
        Change(node, written);
        return node;
    }

private:
    static void Erase(Document& object, std::string_view key) {
        std::erase_if(std::get<Members>(object.value),
                      [&](const auto& member) { return member.first == key; });
    }

    static Document& Put(Document& object, const std::string& key, Document value) {
        // A replaced member keeps its place in the order; a new one goes to the end.
        if (Document* existing = object.Find(key)) return *existing = std::move(value);
        return std::get<Members>(object.value).emplace_back(key, std::move(value)).second;
    }

    void Change(Document& node, const Document& changes) {
        const auto members = FieldValue(changes).Members();
        // Ways of giving a size don't mix with an inherited one.
        if (changes.Find("size") || changes.Find("stretch")) {
            // A new "size" leaves no inherited "width" or "height" behind. A new "width" alone
            // doesn't come here and just replaces its own key.
            for (const char* key : {"size", "width", "height", "stretch"}) Erase(node, key);
        }
        // Before the new children arrive, so that it only sees inherited ones.
        if (const Document* set = changes.Find("set")) {
            for (const auto& [path, change] : FieldValue(*set).Members())
                ChangeBelow(node, path, change.Source());
        }
        for (const auto& [key, value] : members) {
            if (key == "use" || key == "set") continue;
            if (value.IsNull()) {
                Erase(node, key);
            } else if (key == "children") {
                Document* children = node.Find(key);
                if (!children) children = &Put(node, key, {Document::Array(), changes.file, changes.line});
                for (const FieldValue& child : value.Items()) {
                    // New children go after the inherited ones; each is flattened first, since it
                    // may have a "use" of its own.
                    std::get<Document::Array>(children->value).push_back(Flatten(child.Source()));
                }
            } else if (TemplateBuilder::IsComponentKey(key)) {
                ChangeComponent(node, key, value);
            } else {
                Put(node, key, value.Source());
            }
        }
    }

    static void ChangeComponent(Document& node, const std::string& type, const FieldValue& changes) {
        const Document& source = changes.Source();
        Document* fields = node.Find(type);
        if (!fields) fields = &Put(node, type, {Members(), source.file, source.line});
        using Changes = decltype(changes.Members());
        // A value that is no object stands for one field: it is laid over the component as
        // kFirstField, and the other fields stay as they were.
        for (const auto& [name, value] :
             changes.IsObject() ? changes.Members() : Changes{{TemplateBuilder::kFirstField, changes}}) {
            Erase(*fields, name);  // so that the newest comes last
            if (name != "as") Put(*fields, name, value.Source());
        }
        if (const Document* as = source.Find("as")) {
            // Renames the member in place once its fields are merged, so the lookup above still
            // went by the old name.
            std::ranges::find(std::get<Members>(node.value), type, &Members::value_type::first)->first =
                FieldValue(*as).String();
        }
    }

    void ChangeBelow(Document& node, std::string_view path, const Document& change) {
        const auto [siblings, target] = FindBelow(node, path);
        if (!target) change.Fail(fmt::format("there is no node \"{}\" to change", path));
        if (change.Find("use")) change.Fail("\"use\" can't change a node; remove it and add another");
        if (change.IsNull()) {
            // The target lies in the vector's own storage, so its distance from data() is its
            // index.
            siblings->erase(siblings->begin() + (target - siblings->data()));
        } else {
            Change(*target, change);
        }
    }

    /// The nearest match, and the list that holds it.
    static std::pair<Document::Array*, Document*> FindBelow(Document& top, std::string_view path) {
        const std::size_t slash = path.find('/');
        // Breadth first, so a shallower match comes before a deeper one. For "A/B" it looks for A
        // at any depth, then for B at any depth below that A; when there is none, the search goes
        // on to the next A.
        for (std::deque<Document*> open{&top}; !open.empty(); open.pop_front()) {
            Document* children = open.front()->Find("children");
            if (!children) continue;
            auto& siblings = std::get<Document::Array>(children->value);
            for (Document& child : siblings) {
                open.push_back(&child);
                if (!TemplateBuilder::IsCalled(child, path.substr(0, slash))) continue;
                if (slash == path.npos) return {&siblings, &child};
                if (const auto found = FindBelow(child, path.substr(slash + 1)); found.second) return found;
            }
        }
        return {};
    }

    std::map<std::string, std::shared_ptr<const Document>> shared_;
    std::set<std::string> reading_;
};

}  // namespace

std::optional<Template> Template::Find(std::string_view address) {
    Template found;
    found.root_ = Flattener::I().File(address);
    if (!found) return {};
    return found;
}

Template Template::Load(std::string_view address) {
    if (auto found = Find(address)) return *std::move(found);
    throw Error("there is no template \"{}\"", address);
}

Template Template::Parse(std::string_view text, std::string_view address) {
    Template parsed;
    // Goes straight to Root, so this tree is not kept for other templates to use.
    parsed.root_ = Flattener::I().Root(Document::Parse(text, address));
    return parsed;
}

std::string Template::Name() const {
    const Document* name = root_ ? root_->Find("name") : nullptr;
    return name ? FieldValue(*name).String() : std::string();
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    if (!root_) throw Error("a template was used that is not set");
    return TemplateBuilder::Build(*root_, parent ? *parent : Scene::I().Backstage());
}

void Read(const FieldValue& value, Template& out) {
    if (value.IsObject()) {
        // An object written in place is flattened without Root, so it gets no name from the file
        // it stands in.
        out.root_ = std::make_shared<const Document>(Flattener::I().Flatten(value.Source()));
        return;
    }
    // Passing the value as the user keeps the tree for others and lets a cycle be reported at this
    // line.
    out.root_ = Flattener::I().File(value.Address(), &value.Source());
    if (!out) value.Fail(fmt::format("there is no template \"{}\"", value.Address()));
}

}  // namespace tricklet
