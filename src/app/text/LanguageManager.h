#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/text/LanEnum.h"
#include "app/text/LanSort.h"
#include "app/text/LevelInfo.h"
#include "engine/Callback.h"
#include "engine/Shared.h"
#include "framework/Manager.h"
#include "sdk/i18n/SystemLanguageExtend.h"

namespace tricklet {

class Text;

/// The player's language and the game's own text table. It keeps the SDK's language in step.
class LanguageManager : public Kestrel::Manager {
public:
    static LanguageManager& I() { return Shared<LanguageManager>(); }

    LanEnum CurrentLan() const { return curLan_; }
    bool IsArabic() const { return curLan_ == LanEnum::ar; }
    /// Saves the choice and loads nothing; the player's choice goes through `ChangeCurLan`.
    void SetCurrentLan(LanEnum lan);
    /// Switches texts, level order and the SDK's language, and refreshes what is on screen.
    void ChangeCurLan(LanEnum lan);
    /// The game's tables have just been switched.
    Signal<> changed;

    /// English for a language that the game lacks.
    static LanEnum LanguageExtendToLanEnum(const HostSDK::SystemLanguageExtend& language);
    /// The device's region in upper case, such as "BR". May be empty.
    const std::string& CurCity() const { return curCity_; }

    /// An empty record for a missing key. The reference lasts until the language changes.
    const LevelInfo& GetLevelGuide(std::string_view key) const;
    const LevelInfo& GetLevelGuideWithLevel(std::string_view levelName) const;

    /// Labels shape Arabic themselves, and shaping twice would garble it: the text stays as it is.
    static std::string LanArabicFixer(std::string text) { return text; }
    /// Labels pick their font by script, so these leave them alone.
    static void ChangeFont(Ref<Text>) {}
    static void SetThFont(Ref<Text>) {}
    static void SetDefaultFont(Ref<Text>) {}

    /// These two throw when the current language's file is missing or broken.
    void LoadCurrentLan();
    LanSort LoadLanSort() const;
    void ChangeLanSort() const;
    /// Replaces the table with the lines of `table`: a header, then "key^question^hints^closing line".
    void ReLoadLanConfig(std::string_view table);

protected:
    void Init() override;

private:
    LanEnum curLan_ = LanEnum::none;
    std::map<std::string, LevelInfo, std::less<>> languagePairs_;
    std::string curCity_;
};

/// The label under `key` in the current language; empty when there is none.
std::string GameText(std::string_view key);

}  // namespace tricklet
