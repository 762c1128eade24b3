/*
 * Turns the JSON texts of a case into plain structs and picks one language from them. The
 * constructors do the parsing and throw on bad input, so a half-read object never reaches the
 * caller. Members they don't know are passed over, and missing ones keep their defaults. What a
 * case can't do without is checked later, when BeanFor builds the GameBean.
 */
#include "modes/detective/CaseData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tricklet::Detective {

using nlohmann::json;

namespace {

std::vector<std::string> Texts(const json& array) {
    if (!array.is_array()) throw Error("expected a list of texts, not {}", array.dump());
    std::vector<std::string> texts;
    for (const json& element : array) texts.push_back(element.get<std::string>());
    return texts;
}

/// The nodes of each doubt: one name in version 1, a list in 2 and 3, nothing in any other.
void ReadTargets(const json& object, int version, std::map<std::string, std::vector<std::string>>& out) {
    if (version < 1 || version > 3) return;
    for (const auto& [key, value] : object.items()) {
        // Creates the entry even when the list turns out empty, so a key of the file can stand
        // here with no names. In version 1 "1": "a" gives one name; in version 2 "1": ["a", "b"]
        // gives two.
        std::vector<std::string>& names = out[key];
        if (version == 1) {
            names.push_back(value.get<std::string>());
        } else {
            for (const std::string& name : Texts(value)) names.push_back(name);
        }
    }
}

template <class T>
void ReadIf(const json& object, const char* member, T& out) {
    // A member that is absent or null leaves `out` at its default, while one of the wrong type
    // throws.
    if (const auto found = object.find(member); found != object.end() && !found->is_null()) {
        out = found->get<T>();
    }
}

}  // namespace

GameConfig::GameConfig(const std::string& text) {
    const json file = json::parse(text);
    if (!file.is_object()) throw Error("it is no JSON object");
    // The version says how to read the doubts' nodes, wherever it stands.
    ReadIf(file, "version", version);
    // The library sorts an object's members by name, so "decrypt" and "tips" come round before
    // "version" here.
    for (const auto& [member, value] : file.items()) {
        if (member == "width") {
            // Read without ReadIf, so a null throws here, whereas inside a part it keeps the
            // default.
            width = value.get<int>();
        } else if (member == "height") {
            height = value.get<int>();
        } else if (member == "scale") {
            scale = value.get<float>();
        } else if (member == "part") {
            if (!value.is_array()) throw Error("\"part\" is no list");
            for (const json& element : value) {
                if (!element.is_object()) throw Error("a part is no object: {}", element.dump());
                GameObjInfo& info = part.emplace_back();
                ReadIf(element, "name", info.name);
                ReadIf(element, "width", info.width);
                ReadIf(element, "height", info.height);
                ReadIf(element, "dx", info.dx);
                ReadIf(element, "dy", info.dy);
                ReadIf(element, "nodeName", info.nodeName);
                ReadIf(element, "target", info.target);
            }
        } else if (member == "hideList") {
            // items() walks an array as well as an object; the keys are dropped.
            for (const auto& [key, name] : value.items()) hideList.push_back(name.get<std::string>());
        } else if (member == "decrypt") {
            ReadTargets(value, version, decrypt);
        } else if (member == "tips") {
            ReadTargets(value, version, tips);
        }
    }
}

// `count_` is taken from the member `doubts_`, since the parameter has been moved from by then.
// This relies on `doubts_` being declared before `count_` in the class.
GameBean::GameBean(std::string title, std::string storyDsc, std::vector<std::string> doubts,
                   std::vector<std::string> turly, std::vector<std::string> tips)
    : title_(std::move(title)),
      storyDsc_(std::move(storyDsc)),
      doubts_(std::move(doubts)),
      turly_(std::move(turly)),
      tips_(std::move(tips)),
      count_(static_cast<int>(doubts_.size())) {}

GameJsonData::GameJsonData(const std::string& text) {
    const json file = json::parse(text);
    if (!file.is_object()) throw Error("it is no JSON object");
    ReadIf(file, "title", title);
    ReadIf(file, "storyDsc", storyDsc);
    for (auto [member, out] : {std::pair{"doubts", &doubts}, {"turly", &turly}, {"tips", &tips}}) {
        // A missing member is no error yet: its map stays empty, and BeanFor throws when it looks
        // there.
        if (!file.contains(member)) continue;
        for (const auto& [lang, array] : file.at(member).items()) (*out)[lang] = Texts(array);
    }
}

GameBean GameJsonData::BeanFor(const std::string& lang) const {
    // Falls back to English for each member on its own, so a title in `lang` can stand beside
    // English hints. It returns a copy, which leaves the maps whole for another call when the
    // lists are moved below.
    const auto pick = [&lang](const auto& byLang, const char* member) {
        auto found = byLang.find(lang);
        if (found == byLang.end()) found = byLang.find("en");
        if (found == byLang.end()) throw Error("it has no \"{}\" in \"{}\" nor in English", member, lang);
        return found->second;
    };
    std::vector<std::string> questions = pick(doubts, "doubts"), truths = pick(turly, "turly"),
                             hints = pick(tips, "tips");
    if (questions.empty()) throw Error("it has no doubts in \"{}\"", lang);
    // Truths and hints are matched to doubts by index. With 3 doubts, 2 hints throw, while 4 pass
    // and the count stays 3.
    if (truths.size() < questions.size() || hints.size() < questions.size())
        throw Error("a doubt has no truth or no hint in \"{}\"", lang);
    GameBean bean(pick(title, "title"), pick(storyDsc, "storyDsc"), std::move(questions), std::move(truths),
                  std::move(hints));
    return bean;
}

}  // namespace tricklet::Detective
