#pragma once

#include <string_view>

#include "engine/Store.h"

namespace tricklet {

/// The player's three switches, which live in the store. All start on.
class SettingData {
public:
    static bool Bgm() { return IsOn("Music"); }
    static void SetBgm(bool on) { Set("Music", on); }
    static bool Sound() { return IsOn("Sound"); }
    static void SetSound(bool on) { Set("Sound", on); }
    /// Vibration.
    static bool Shock() { return IsOn("Shock"); }
    static void SetShock(bool on) { Set("Shock", on); }

private:
    static bool IsOn(std::string_view key) { return Store::I().GetInt(key, 1) == 1; }
    static void Set(std::string_view key, bool on) { Store::I().SetInt(key, on ? 1 : 0); }
};

}  // namespace tricklet
