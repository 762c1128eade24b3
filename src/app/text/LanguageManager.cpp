/*
 * Keeps the current language, loads its text table and answers lookups in it. Init restores the
 * saved language or takes the system's, then starts the SDK and loads the table. Later switches go
 * through ChangeCurLan, which replaces the language data before it tells the listeners.
 */
#include "app/text/LanguageManager.h"

#include "app/MainSubType.h"
#include "app/text/Languages.h"
#include "app/util/Parse.h"
#include "app/util/Utils.h"
#include "engine/Store.h"
#include "engine/assets/Content.h"
#include "engine/draw/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/JsonUtils.h"
#include "level/LevelManager.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {
namespace {

using HostSDK::I18n;
using HostSDK::SystemLanguageExtend;

constexpr std::string_view kStoreKey = "CurrentLANKey";

std::string ReadConfig(const std::string& name) {
    auto text = Content::ReadText("Configs/" + name);
    if (!text) throw Error("\"Configs/{}\" is missing", name);
    return std::move(*text);
}

// A record takes one line of the table, so a break within a text is written as a backtick.
std::string WithLineBreaks(std::string_view field) {
    std::string text(field);
    std::ranges::replace(text, '`', '\n');
    return text;
}

// Needs at least two fields. With two or three the record is a plain label, and its hints and
// closing line stay empty.
LevelInfo ReadLine(int lineNumber, const std::vector<std::string_view>& fields) {
    LevelInfo info;
    info.level = lineNumber;
    info.lanKey = fields[0];
    info.question = WithLineBreaks(fields[1]);
    if (fields.size() < 4) return info;

    info.guide = WithLineBreaks(fields[2]);
    info.winGuide = WithLineBreaks(fields[3]);
    // The check keeps guides empty when there is no hint. A hint "a@b" gives the steps "a" and
    // "b".
    if (!info.guide.empty()) {
        for (const std::string_view step : Split(info.guide, '@')) info.guides.emplace_back(step);
    }
    return info;
}

}  // namespace

void LanguageManager::Init() {
    curLan_ = static_cast<LanEnum>(Store::I().GetInt(kStoreKey, static_cast<int>(LanEnum::none)));
    // This also saves the system's language, so the next start finds it in the store and does not
    // ask again.
    if (curLan_ == LanEnum::none) SetCurrentLan(LanguageExtendToLanEnum(I18n::RequestSystemLanguage(true)));
    I18n::Init(InfoOf(curLan_).sdk);
    curCity_ = Utils::GetSystemRegion().Region.value_or("");
    LoadCurrentLan();
}

void LanguageManager::SetCurrentLan(LanEnum lan) {
    if (std::exchange(curLan_, lan) != lan) Store::I().SetInt(kStoreKey, static_cast<int>(lan));
}

void LanguageManager::ChangeCurLan(LanEnum lan) {
    SetCurrentLan(lan);
    LoadCurrentLan();
    ChangeLanSort();
    I18n::Instance().SetLocaleHolder(InfoOf(lan).sdk, true);
    // Captions read the game's table or the SDK's texts as soon as this fires, so both must have
    // been switched by now.
    changed();
    Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::ShowListAgain);
}

LanEnum LanguageManager::LanguageExtendToLanEnum(const SystemLanguageExtend& language) {
    // Plain Chinese has no row of its own in the language table and would otherwise end up as
    // English. Traditional Chinese finds hant, whose row comes before that of tw.
    if (language == SystemLanguageExtend::Chinese) return LanEnum::cn;
    for (const LanguageInfo& info : AllLanguages()) {
        if (info.sdk == language) return info.lan;
    }
    return LanEnum::en;
}

const LevelInfo& LanguageManager::GetLevelGuide(std::string_view key) const {
    // Static, so that the reference returned for a missing key stays valid.
    static const LevelInfo kEmpty;
    const auto found = languagePairs_.find(key);
    return found != languagePairs_.end() ? found->second : kEmpty;
}

const LevelInfo& LanguageManager::GetLevelGuideWithLevel(std::string_view levelName) const {
    return GetLevelGuide(fmt::format("level_info_{}", levelName));
}

void LanguageManager::LoadCurrentLan() {
    Text::SetLanguage(std::string(InfoOf(curLan_).tag));
    ReLoadLanConfig(ReadConfig(fmt::format("Language-{}", InfoOf(curLan_).fileCode)));
}

LanSort LanguageManager::LoadLanSort() const {
    const std::string name = fmt::format("{}-sort", InfoOf(curLan_).fileCode);
    auto sort = Kestrel::JsonUtils::ToObject<LanSort>(ReadConfig(name));
    if (!sort) throw Error("\"Configs/{}\" is no level order", name);
    return std::move(*sort);
}

void LanguageManager::ChangeLanSort() const { LevelManager::I().UpdateLevelList(LoadLanSort()); }

void LanguageManager::ReLoadLanConfig(std::string_view table) {
    languagePairs_.clear();
    const auto lines = Split(table, '\n');
    for (int line = 1; line < std::ssize(lines); ++line) {
        const auto fields = Split(lines[line], '^');
        // Lines without a second field, such as an empty last one, are skipped. Of two records
        // with the same key the first stays. The records copy their texts, so the table may go
        // after the call.
        if (fields.size() >= 2) languagePairs_.try_emplace(std::string(fields[0]), ReadLine(line, fields));
    }
}

std::string GameText(std::string_view key) {
    const LevelInfo& info = LanguageManager::I().GetLevelGuide(key);
    if (info.lanKey != key) Log::Warning("there is no text \"{}\"", key);
    return info.question;
}

}  // namespace tricklet
