/*
 * Finds a text by its key in the table of the mode's language, or in the English one if `Lang`
 * doesn't know that language.
 */
#include "modes/template/text/LangTextManager.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/assets/Content.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Modes {

const std::string& LangTextManager::GetText(const std::string& key) {
    const std::string lang(Lang::IsKnown(build_.curLang) ? build_.curLang : Lang::English);
    const Table& table = TableOf(lang);
    const auto text = table.find(key);
    if (text == table.end()) throw Error("{} has no text \"{}\"", paths_.TextTable(lang), key);
    return text->second;
}

const LangTextManager::Table& LangTextManager::TableOf(const std::string& lang) {
    if (!tables_.contains(lang)) {
        // A read or parse that throws stores nothing, so the next lookup tries again.
        tables_.emplace(lang, nlohmann::json::parse(Content::Read(paths_.TextTable(lang))).get<Table>());
    }
    return tables_.at(lang);
}

}  // namespace tricklet::Modes
