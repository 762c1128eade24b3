/*
 * Applies a JSON object to a `Settings`, one named member at a time. `Override` edits a copy and
 * hands each member to `Set`, which converts the value and writes the field with that name. A
 * group such as "startUp" is split into dotted names like "startUp.state", for which `Set` calls
 * itself again. Wrong types and unknown names throw, and the copy replaces the real settings after
 * the last member has gone through, so a failure half way leaves no trace.
 */
#include "host/Settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tricklet::Host {
namespace {

using Json = nlohmann::json;

// Throws the JSON library's type error when the value is not an object, so a list or a plain
// number is refused instead of being walked element by element.
const Json::object_t& Members(const Json& object) { return object.get_ref<const Json::object_t&>(); }

// Null becomes an empty optional; a value of the wrong type throws out of `get`.
template <class T>
std::optional<T> Optional(const Json& value) {
    return value.is_null() ? std::nullopt : std::optional<T>(value.get<T>());
}

VideoMode ReadVideoMode(const std::string& name) {
    if (name == "rewarded") return VideoMode::Rewarded;
    if (name == "failed") return VideoMode::Failed;
    if (name == "unready") return VideoMode::Unready;
    throw std::invalid_argument("\"video\" must be rewarded, failed or unready");
}

// A null list has no elements to visit and so gives no cards, which is also the built-in value.
// `at` makes position, name and pkg compulsory, while image and link may be left out.
std::vector<AdCard> ReadAdCards(const Json& list) {
    std::vector<AdCard> cards;
    for (const Json& card : list) {
        cards.push_back({.position = card.at("position").get<std::int32_t>(),
                         .name = card.at("name").get<std::string>(),
                         .pkg = card.at("pkg").get<std::string>(),
                         .image = card.value("image", ""),
                         .link = Optional<std::string>(card.value("link", Json()))});
    }
    return cards;
}

/// Many remote parameters are JSON themselves, and are far easier to read unquoted.
void MergeTexts(std::map<std::string, std::string>& texts, const Json& changes) {
    // Null drops all the texts at once, whereas an object below changes the names it lists and
    // keeps the others.
    if (changes.is_null()) return texts.clear();
    for (const auto& [name, value] : Members(changes)) {
        if (value.is_null()) {
            texts.erase(name);
        } else {
            // A string is stored without its quotes, anything else as its JSON text: {"a": {"b":
            // 1}} stores {"b":1} under "a", and 5 is stored as "5".
            texts[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

void Set(Settings& settings, const std::string& name, const Json& value) {
    const Settings builtIn;
    // Takes the field's type from the member pointer, so the same line converts a bool, a number
    // or a set; null falls back to the value in `builtIn`.
    const auto set = [&]<class T>(T Settings::*member) {
        settings.*member = Optional<T>(value).value_or(builtIn.*member);
    };
    const auto setGroup = [&](std::initializer_list<const char*> members) {
        const auto path = [&](std::string_view member) {
            return std::string(name).append(".").append(member);
        };
        // A null group has no members to walk, so the listed names are each reset instead. A new
        // member of a group must therefore join its list below, or null would leave it as it was.
        if (value.is_null()) {
            for (const char* member : members) Set(settings, path(member), value);
        } else {
            // With {"startUp": {"state": 2}} this calls `Set` for "startUp.state" with 2, and the
            // start text keeps its value.
            for (const auto& [member, inner] : Members(value)) Set(settings, path(member), inner);
        }
    };

    if (name == "platformName") return set(&Settings::platformName);
    if (name == "ownExitPanel") return set(&Settings::ownExitPanel);
    if (name == "bannerHeight") return set(&Settings::bannerHeight);
    if (name == "fullScreenAdCard") return set(&Settings::fullScreenAdCard);
    if (name == "installedApps") return set(&Settings::installedApps);
    if (name == "startUp") return setGroup({"state", "text"});
    if (name == "startUp.state") return set(&Settings::startState);
    if (name == "screenTime") return setGroup({"promptAtStart", "result", "attentionAfterSeconds"});
    if (name == "screenTime.promptAtStart") return set(&Settings::screenTimePrompt);
    if (name == "screenTime.result") return set(&Settings::screenTimeResult);
    if (name == "links") return MergeTexts(settings.links, value);
    if (name == "remoteParameters") return MergeTexts(settings.remoteParameters, value);

    if (name == "startUp.text") {
        settings.startText = Optional<std::string>(value);
    } else if (name == "screenTime.attentionAfterSeconds") {
        settings.attentionAfterSeconds = Optional<float>(value);
    } else if (name == "menu") {
        // Going through a vector of strings rejects a menu with any other kind of entry before it
        // is turned back into JSON text.
        const auto entries = Optional<std::vector<std::string>>(value);
        settings.menu = entries ? std::optional(Json(*entries).dump()) : std::nullopt;
    } else if (name == "video") {
        settings.video = value.is_null() ? builtIn.video : ReadVideoMode(value.get<std::string>());
    } else if (name == "adCards") {
        settings.adCards = ReadAdCards(value);
    } else {
        throw std::invalid_argument("there is no setting \"" + name + '"');
    }
}

}  // namespace

void Settings::Override(std::string_view json) {
    Settings changed = *this;
    try {
        const Json changes = Json::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        // Members come sorted by name, not in the order of the text, so "startUp" is applied
        // before a separate "startUp.state", which then wins.
        for (const auto& [name, value] : Members(changes)) Set(changed, name, value);
    } catch (const Json::exception& error) {
        // Gives parse and type errors the one exception type that callers are promised; those
        // thrown by `Set` and `ReadVideoMode` have it already and pass this handler by.
        throw std::invalid_argument(error.what());
    }
    *this = std::move(changed);
}

}  // namespace tricklet::Host
