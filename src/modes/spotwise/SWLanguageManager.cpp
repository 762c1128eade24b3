/*
 * Turns the mode's text tables into lists of level texts by language, and answers lookups from the
 * list of the current one. Load parses the tables into lanPairs_, ChangeLanguageData copies one of
 * those lists into lanList_, and GetLanguageData finds a row there by the number in the level's
 * name. While lanList_ is unset, the next lookup picks the language itself. Load belongs before
 * the first lookup, since it does not renew a list already picked.
 */
#include "modes/spotwise/SWLanguageManager.h"

#include <array>
#include <charconv>

#include "framework/connector/KestrelConector.h"
#include "modes/spotwise/SWResManager.h"

namespace tricklet::Spotwise {
namespace {

using L = SystemLanguageExtend;

constexpr const char* kTipsEx = "SW_TIPS_EX";
// The 5 fill LevelLanguageData in order. The 21 are a level number, a type and one text for each
// of the 19 kTipsExLanguages, so the two have to change together.
constexpr int kLevelColumns = 5, kTipsExColumns = 21;

/// The languages of the extra table's columns, from its third on.
const std::array<L, kTipsExColumns - 2> kTipsExLanguages = {
    L::Chinese, L::ChineseTraditional, L::English, L::Arabic,     L::French,  L::German,  L::Indonesian,
    L::Italian, L::Japanese,           L::Korean,  L::Portuguese, L::Russian, L::Spanish, L::Thai,
    L::Turkish, L::Vietnamese,         L::Hindi,   L::Malay,      L::Polish};

// A name that the map lacks counts as English. Of several such names, AddLanguageList keeps the
// first.
SystemLanguageExtend LanguageOfTable(std::string_view name) {
    static const std::map<std::string_view, L> kTables = {
        {"text_ar", L::Arabic},   {"text_zh", L::Chinese},    {"text_zh-Hant", L::ChineseTraditional},
        {"text_de", L::German},   {"text_es", L::Spanish},    {"text_fr", L::French},
        {"text_hi", L::Hindi},    {"text_id", L::Indonesian}, {"text_it", L::Italian},
        {"text_ja", L::Japanese}, {"text_ko", L::Korean},     {"text_ms", L::Malay},
        {"text_pl", L::Polish},   {"text_pt", L::Portuguese}, {"text_ru", L::Russian},
        {"text_th", L::Thai},     {"text_tr", L::Turkish},    {"text_vi", L::Vietnamese}};
    const auto found = kTables.find(name);
    return found == kTables.end() ? L::English : found->second;
}

// The whole text has to be a number: "12" gives 12, but "", "12a", "+12" and a value too big for
// int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The two characters \n stand for a line break.
std::string Unescape(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const bool escaped = value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n';
        text += escaped ? '\n' : value[i];
        if (escaped) ++i;
    }
    return text;
}

}  // namespace

std::vector<std::vector<std::string>> ParseTextAssetKeyValue(std::string_view text, int columns) {
    // One \r\n makes that the line end for the whole text. A lone \n in an unquoted last field
    // then stays part of it, as long as a \r\n still follows.
    const std::string_view lineEnd = text.find("\r\n") != text.npos ? "\r\n" : "\n";
    std::vector<std::vector<std::string>> rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::vector<std::string> row;
        for (int column = 0; column < columns; ++column) {
            const bool last = column == columns - 1;
            std::string_view value;
            if (pos < text.size() && text[pos] == '"') {
                const std::size_t close = text.find('"', pos + 1);
                // The half-read row is dropped, so a returned row has exactly `columns` fields and
                // callers can index it directly.
                if (close == text.npos) return rows;
                value = text.substr(pos + 1, close - pos - 1);
                if (!last) {
                    // Steps over the quote and the comma that has to follow. A quote that ends the
                    // text puts pos past the end: in 1,"a" the size is 5, close is 4 and pos
                    // becomes 6.
                    pos = close + 2;
                } else {
                    const std::size_t lineBreak = text.find('\n', close);
                    pos = lineBreak == text.npos ? close + 1 : lineBreak + 1;
                }
            } else if (last) {
                // substr would throw on a pos that a closing quote pushed past the end.
                pos = std::min(pos, text.size());
                std::size_t end = text.find(lineEnd, pos);
                std::size_t next = end + lineEnd.size();
                if (end == text.npos) {
                    end = text.find('\n', pos);
                    next = end + 1;
                }
                if (end == text.npos) {
                    // A last row without a line break keeps all of its last field.
                    end = next = text.size();
                }
                value = text.substr(pos, end - pos);
                pos = next;
            } else {
                // The search does not stop at a line end, so a row needs all its commas; a short
                // one would read on into the next line.
                const std::size_t comma = text.find(',', pos);
                if (comma == text.npos) return rows;
                value = text.substr(pos, comma - pos);
                pos = comma + 1;
            }
            row.push_back(Unescape(value));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SWLanguageManager::Init() {
    Manager::Init();
    Subscribe();
}

void SWLanguageManager::Disposeable() {
    Manager::Disposeable();
    Unsubscribe();
}

void SWLanguageManager::Subscribe() {
    // The language may have changed while nothing was listening: the next lookup reads it afresh.
    lanList_.reset();
    Kestrel::KestrelConector::I().RegisterLanguageChanged(
        {this, [this](const HostSDK::IConfigures& configures) {
             ChangeLanguageData(configures.CurrentLanguage());
         }});
}

void SWLanguageManager::Unsubscribe() { Kestrel::KestrelConector::I().UnRegisterLanguageChanged(this); }

void SWLanguageManager::Load() {
    std::map<std::string, std::string> tables = SWResManager::LoadLanguageRes();
    if (const auto extra = tables.find(kTipsEx); extra != tables.end()) {
        tipsExData_.clear();
        for (const auto& fields : ParseTextAssetKeyValue(extra->second, kTipsExColumns)) {
            LanguageTipsExData row{ParseInt(fields[0]).value_or(0), fields[1], {}};
            // A first field that is no number, such as a heading, reads as 0 and drops the row.
            if (row.LvIndex == 0) continue;
            for (std::size_t i = 0; i < kTipsExLanguages.size(); ++i)
                row.Lans[kTipsExLanguages[i]] = fields[i + 2];
            tipsExData_.push_back(std::move(row));
        }
        // Has to go before the loop below: LanguageOfTable would take this name for English, and
        // since it sorts ahead of the "text_" names, it would fill the English slot first.
        tables.erase(extra);
    }
    for (const auto& [name, text] : tables) AddLanguageList(LanguageOfTable(name), text);
}

void SWLanguageManager::AddLanguageList(const SystemLanguageExtend& language, std::string_view text) {
    if (lanPairs_.contains(language)) return;
    std::vector<LevelLanguageData> list;
    for (auto& fields : ParseTextAssetKeyValue(text, kLevelColumns)) {
        // The size before the push is this row's index, counted from 0 with no heading skipped;
        // GetLanguageData looks rows up by the same number.
        std::string tips = ReplaceExTips(language, static_cast<int>(list.size()));
        list.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                        std::move(fields[3]), tips.empty() ? std::move(fields[4]) : std::move(tips)});
    }
    // Stored under both names, so that a lookup by either finds it instead of falling back to
    // English.
    if (language == L::Chinese || language == L::ChineseSimplified) {
        lanPairs_[L::Chinese] = list;
        lanPairs_[L::ChineseSimplified] = std::move(list);
    } else {
        lanPairs_[language] = std::move(list);
    }
}

std::string SWLanguageManager::ReplaceExTips(const SystemLanguageExtend& /*language*/, int /*row*/) {
    return {};
}

SystemLanguageExtend SWLanguageManager::CurrentLan() { return Kestrel::KestrelConector::I().CurLanguage(); }

// With neither the language nor English loaded, the list is set but empty: lookups find nothing,
// and do not pick again until the language changes or Subscribe clears it.
void SWLanguageManager::ChangeLanguageData(const SystemLanguageExtend& language) {
    auto found = lanPairs_.find(language);
    if (found == lanPairs_.end()) found = lanPairs_.find(L::English);
    lanList_ = found == lanPairs_.end() ? std::vector<LevelLanguageData>() : found->second;
}

// "Level_12" asks for row 12; a name without "_" has to be a number as a whole. The pointer leads
// into lanList_ and holds only until that list is replaced, so the getters below copy the text out
// at once.
const LevelLanguageData* SWLanguageManager::GetLanguageData(std::string_view lvName) {
    if (!lanList_) ChangeLanguageData(CurrentLan());
    const std::size_t underscore = lvName.rfind('_');
    const std::optional<int> row =
        ParseInt(underscore == lvName.npos ? lvName : lvName.substr(underscore + 1));
    if (!row || *row < 0 || *row >= static_cast<int>(lanList_->size())) return nullptr;
    return &(*lanList_)[*row];
}

std::string SWLanguageManager::GetLevelTitle(std::string_view lvName) {
    const LevelLanguageData* row = GetLanguageData(lvName);
    return row ? row->TitleText : std::string();
}

std::string SWLanguageManager::GetLevelWinText(std::string_view lvName) {
    const LevelLanguageData* row = GetLanguageData(lvName);
    return row ? row->WinText : std::string();
}

std::string SWLanguageManager::GetLevelTips(std::string_view lvName) {
    const LevelLanguageData* row = GetLanguageData(lvName);
    return row ? row->TipsText : std::string();
}

std::string SWLanguageManager::GetCommonText(const std::string& key) {
    using namespace Kestrel::Kestrel_Const;
    return Kestrel::KestrelConector::I().Invoke(GET_TEXT, {key}).Find<std::string>().value_or("");
}

}  // namespace tricklet::Spotwise
