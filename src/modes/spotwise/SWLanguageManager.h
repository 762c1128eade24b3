#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Manager.h"
#include "sdk/i18n/Configures.h"

namespace tricklet::Spotwise {

using HostSDK::SystemLanguageExtend;

/// One row of a level table: the level's texts in one language.
struct LevelLanguageData {
    std::string Lv, Name, TitleText, WinText;
    /// One tip a line.
    std::string TipsText;
};

/// One row of "SW_TIPS_EX".
struct LanguageTipsExData {
    int LvIndex = 0;
    std::string Type;
    std::map<SystemLanguageExtend, std::string> Lans;
};

/// Reads the mode's comma-separated tables: `columns` fields a row, a field in double quotes may hold
/// commas and line breaks, and the two characters \n stand for a line break. A broken table ends where
/// it breaks; the rows before stay.
std::vector<std::vector<std::string>> ParseTextAssetKeyValue(std::string_view text, int columns);

/// The levels' titles, closing lines and tips, one table for each language, read once for the process.
/// The texts that the mode shares with the application come from it by key.
class SWLanguageManager : public Kestrel::Manager {
public:
    static SWLanguageManager& I() { return Shared<SWLanguageManager>(); }

    /// Reads every table it does not hold yet.
    void Load();
    /// Follows the application's language from now on, starting with the one it has now; once is enough,
    /// and again is harmless.
    void Subscribe();
    void Unsubscribe();

    static SystemLanguageExtend CurrentLan();
    /// The texts of the language, or of English when it has no table.
    void ChangeLanguageData(const SystemLanguageExtend& language);

    /// Empty for a level without a row.
    std::string GetLevelTitle(std::string_view lvName);
    std::string GetLevelWinText(std::string_view lvName);
    std::string GetLevelTips(std::string_view lvName);
    /// The row of the number after the name's last "_", if the table has it.
    const LevelLanguageData* GetLanguageData(std::string_view lvName);

    /// A text of the application's, by key.
    static std::string GetCommonText(const std::string& key);

protected:
    void Init() override;
    void Disposeable() override;

private:
    void AddLanguageList(const SystemLanguageExtend& language, std::string_view text);
    /// What the extra table puts in place of a level's tips: nothing, in this version of the mode.
    static std::string ReplaceExTips(const SystemLanguageExtend& language, int row);

    std::vector<LanguageTipsExData> tipsExData_;
    std::map<SystemLanguageExtend, std::vector<LevelLanguageData>> lanPairs_;
    std::optional<std::vector<LevelLanguageData>> lanList_;
};

}  // namespace tricklet::Spotwise
