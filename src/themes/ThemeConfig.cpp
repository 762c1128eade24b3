/*
 * Reads theme configurations and picks the one the game will use. Cached, remote and built-in
 * texts pass through the same Parse, so they are held to the same rules. Choose then measures the
 * cached and remote ones against the built-in version and saves a remote text that it accepts.
 */
#include "themes/ThemeConfig.h"

#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/util/Parse.h"
#include "app/util/Utils.h"
#include "engine/assets/Content.h"
#include "framework/storage/JsonUtils.h"
#include "themes/ThemeData.h"

namespace tricklet {
namespace {

constexpr std::string_view kBuiltInAddress = "built-inConfig/ThemeUnlockConfig";
constexpr const char* kRemoteParameter = "THEME_CONFIG_2";

// Each part between dots must parse as an integer: "1.2.0" passes, "1.x" does not.
bool IsVersion(std::string_view text) {
    const auto isNumber = [](std::string_view part) { return ParseInt(part).has_value(); };
    return !text.empty() && std::ranges::all_of(Split(text, '.'), isNumber);
}

// If the bundled text can't be used, the result has an empty version and no themes, so callers
// need no check for failure.
ThemeConfigs BuiltInConfig() {
    const auto config = ThemeConfigs::Parse(Content::ReadText(kBuiltInAddress).value_or(""));
    if (!config) Log::Error("{} is missing or broken", kBuiltInAddress);
    return config.value_or(ThemeConfigs());
}

}  // namespace

LevelType ThemeConfig::Type() const { return Utils::ToLevelType(name); }

// With unlockType 0 and limitValue 20, the theme is reached once the highest normal level solved
// is 20.
int ThemeConfig::Progress() const {
    return OpensByVideos() ? ProfitManager::I().GetProfitData().IncentiveCount()
                           : UserDataManager::I().GetUserData().TallestCompletedLvNormal();
}

void ThemeConfig::Bind(Kestrel::JsonFields& f) {
    f("sort", sort)("name", name)("reward", reward);
    f("unlockType", unlockType)("limitValue", limitValue)("ignored", ignored);
}

void ThemeConfigs::Bind(Kestrel::JsonFields& f) { f("version", version)("themes", themes); }

// All or nothing: a single bad entry rejects the whole configuration.
std::optional<ThemeConfigs> ThemeConfigs::Parse(std::string_view text) {
    auto config = Kestrel::JsonUtils::ToObject<ThemeConfigs>(text);
    if (!config) return config;
    if (!IsVersion(config->version)) {
        Log::Warning("a theme configuration's version \"{}\" is no number", config->version);
        return std::nullopt;
    }
    // A theme that pays a debt, or opens before the first level, is no configuration of ours.
    if (std::ranges::any_of(config->themes, [](const ThemeConfig& theme) {
            return theme.reward < 0 || theme.limitValue < 0;
        })) {
        Log::Warning("a theme configuration has negative rewards or thresholds");
        return std::nullopt;
    }
    return config;
}

ThemeConfigs ThemeConfigs::Choose(ThemeData& saved) {
    ThemeConfigs builtIn = BuiltInConfig();
    // An equal version counts as current. With 1.3 built in, a cached 1.3 is used and a cached 1.2
    // is not current, so a game update can supersede an old cache.
    const auto isCurrent = [&](const std::optional<ThemeConfigs>& config) {
        return config && Utils::CompareVersion(config->version, builtIn.version) >= 0;
    };

    auto cached = Parse(saved.ThemeUnlockConfig());
    // A cache whose themes are none of the game's is damaged, and would leave the player without any.
    const auto isKnown = [](const ThemeConfig& theme) { return theme.Type() != LevelType::normal; };
    // One recognised name is enough to keep the cache; an empty theme list is not treated as
    // damage.
    if (cached && !cached->themes.empty() && std::ranges::none_of(cached->themes, isKnown)) cached.reset();
    if (isCurrent(cached)) return *cached;

    const std::string remoteText = SDKManager::GetOnlineParam(kRemoteParameter);
    if (remoteText.empty()) return cached.value_or(builtIn);
    const auto remote = Parse(remoteText);
    if (!isCurrent(remote)) return builtIn;
    // Saved only after the checks, so a rejected remote text can't replace the cache. The raw text
    // is stored and is parsed again at the next start.
    saved.SetThemeUnlockConfig(remoteText);
    return *remote;
}

}  // namespace tricklet
