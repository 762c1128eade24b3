#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/LevelType.h"

namespace tricklet {

namespace Kestrel {
class JsonFields;
}
class ThemeData;

/// When a theme opens, and what it pays.
struct ThemeConfig {
    /// Its place in the theme list, lowest first.
    int sort = 0;
    /// A `LevelType`'s.
    std::string name;
    /// Tips, paid once for completing it.
    int reward = 0;
    /// 0 counts normal levels solved; anything else counts videos watched.
    int unlockType = 0;
    /// The count at which it opens.
    int limitValue = 0;
    /// The regions in which it is not offered.
    std::vector<std::string> ignored;

    LevelType Type() const;
    bool OpensByVideos() const { return unlockType != 0; }
    /// The player's count towards `limitValue`.
    int Progress() const;
    bool IsReached() const { return Progress() >= limitValue; }

    void Bind(Kestrel::JsonFields& f);
};

struct ThemeConfigs {
    /// Numbers with dots between them.
    std::string version;
    std::vector<ThemeConfig> themes;

    /// None for a text that is no configuration, or whose version is no number.
    static std::optional<ThemeConfigs> Parse(std::string_view text);
    /// The cached configuration, else the remote one (which is then cached), else the built-in one.
    static ThemeConfigs Choose(ThemeData& saved);

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
