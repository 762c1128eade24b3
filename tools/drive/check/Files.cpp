/*
 * Tries out asset files by loading them: templates are built and destroyed, pictures loaded and
 * validated, sounds loaded. Each check lists a folder's addresses by extension and gives each file
 * a `Problems::Try` of its own, so that one broken file does not keep the rest from being tried.
 */
#include <set>

#include "drive/check/Checks.h"
#include "engine/Audio.h"
#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"

namespace tricklet::Drive::Checks {
namespace {

// The comparison minds case: with ".png" asked for, an address ending in ".PNG" is left out.
std::vector<std::string> FilesOf(std::string_view folder,
                                 std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> addresses = Content::List(folder);
    std::erase_if(addresses, [&](const std::string& address) {
        return std::ranges::none_of(extensions, [&](auto extension) { return address.ends_with(extension); });
    });
    return addresses;
}

// Walks the whole tree, since a "use" may stand at any depth. The ending is added where it is
// missing, so "a/b" and "a/b.prefab" give one entry, in the form that `Templates` looks up.
void CollectBases(const FieldValue& value, std::set<std::string>& bases) {
    if (value.IsArray()) {
        for (const FieldValue& item : value.Items()) CollectBases(item, bases);
    }
    if (!value.IsObject()) return;
    for (const auto& [key, member] : value.Members()) {
        if (key == "use" && member.IsString()) {
            const std::string address = member.Address();
            bases.insert(address.ends_with(".prefab") ? address : address + ".prefab");
        }
        CollectBases(member, bases);
    }
}

// The first set that offers a parent for the address provides it; if none does, the template is
// built without one. The built node is destroyed before the parent that holds it.
void BuildAndDestroy(const std::string& address) {
    Ref<Node> parent;
    for (const auto& set : AllSets()) {
        if (!parent) parent = set->MakeParentFor(address);
    }
    Template::Load(address).Instantiate(parent)->Destroy();
    if (parent) parent->Destroy();
}

}  // namespace

void Templates(Session& session, std::string_view folder, Problems& problems) {
    const std::vector<std::string> addresses = FilesOf(folder, {".prefab"});
    // A base may leave fields to its users, and is checked through them.
    std::set<std::string> bases;
    for (const std::string& address : addresses) {
        problems.Try(address, [&] { CollectBases(Document::Parse(Content::Read(address), address), bases); });
    }
    for (const std::string& address : addresses) {
        // Only the listed files were searched for bases, so a base whose users all lie outside the
        // folder is built here like any other.
        if (bases.contains(address)) continue;
        problems.Try(address, [&] { BuildAndDestroy(address); });
        // Stands in a `Try` of its own, so the step is taken even after a failed build, and what
        // it throws is put down to the same address.
        problems.Try(address, [&] { session.Step(); });
    }
}

void Pictures(std::string_view folder, Problems& problems) {
    for (const std::string& address : FilesOf(folder, {".svg", ".png", ".jpg", ".jpeg"})) {
        problems.Try("", [&] { Sprite::Load(address).Validate(); });
    }
}

void Sounds(std::string_view folder, Problems& problems) {
    // A score "x.sound" is loaded as "x.wav". Where both are listed the clip is loaded twice, but
    // `Problems` keeps equal messages once.
    for (const std::string& address : FilesOf(folder, {".wav", ".sound"})) {
        // The build makes a clip of each score.
        problems.Try("",
                     [&] { Sound::Load(std::filesystem::path(address).replace_extension(".wav").string()); });
    }
}

}  // namespace tricklet::Drive::Checks
