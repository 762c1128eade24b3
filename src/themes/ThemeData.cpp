/*
 * Keeps theme flags, guide marks and the accepted configuration text in the key-value store.
 * Nothing is held in memory, so every query reads the store.
 */
#include "themes/ThemeData.h"

#include <fmt/core.h>

#include "app/progress/VersionData.h"
#include "engine/Store.h"

namespace tricklet {
namespace {

std::string GuideKey(std::string_view name) { return fmt::format("ThemeGuidePanelShow_{}", name); }
// The data version is part of the key, so a text cached under another data version is not found.
std::string CacheKey() { return fmt::format("ThemeConfigSaveKey_{}", kDataVersion); }

}  // namespace

bool ThemeData::IsSet(LevelType type, Flag flag) const {
    // The member pointer picks the key from the theme's row: &ThemeKeys::open for xmas gives
    // "XmasIsOpen".
    const std::string_view key = ThemeOf(type).keys.*flag;
    return !key.empty() && Store::I().GetInt(key) == 1;
}

void ThemeData::Set(LevelType type, Flag flag) {
    const std::string_view key = ThemeOf(type).keys.*flag;
    if (!key.empty() && !IsSet(type, flag)) Store::I().SetInt(key, 1);
}

bool ThemeData::CanShowGuidePanel(std::string_view name) const {
    return Store::I().GetInt(GuideKey(name)) == 0;
}

void ThemeData::GuidePanelShow(std::string_view name) {
    if (!Store::I().Has(GuideKey(name))) Store::I().SetInt(GuideKey(name), 1);
}

std::string ThemeData::ThemeUnlockConfig() const { return Store::I().GetString(CacheKey()); }

void ThemeData::SetThemeUnlockConfig(std::string text) { Store::I().SetString(CacheKey(), std::move(text)); }

}  // namespace tricklet
