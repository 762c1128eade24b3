/*
 * Answers the engine's questions about time, languages and processors from the system, and keeps
 * notices, vibration and typing as state to be drawn. Notices and vibration are timed in steps, so
 * they run down only as `Step` is called.
 */
#include "platform/phone/DesktopDevice.h"

#include <ctime>
#include <sstream>

#include <SDL.h>
#include <glib.h>

#include "engine/Time.h"

namespace tricklet {
namespace {

constexpr int kStepsPerNotice = 6 * Time::kStepsPerSecond, kStepsPerVibration = 20;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

LocalTime DesktopDevice::Now() const {
    using namespace std::chrono;
    return LocalTime(floor<milliseconds>(system_clock::now().time_since_epoch()) + UtcOffset());
}

std::chrono::minutes DesktopDevice::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC: 19800 gives 330 minutes, or 5:30 hours.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

std::vector<std::string> DesktopDevice::Locales() const {
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (messages.empty()) messages = Environment(name);
    }
    std::vector<std::string> locales;
    // With LANGUAGE "de:en" and messages "de_DE.UTF-8" the result is "de", "en", "de_DE".
    std::istringstream list(Environment("LANGUAGE") + ':' + messages);
    for (std::string entry; std::getline(list, entry, ':');) {
        // The encoding and modifier go first, so that "C.UTF-8" is dropped as "C" and entries
        // differing only in those count as duplicates.
        const std::string locale = entry.substr(0, entry.find_first_of(".@"));
        const bool namesLanguage = !locale.empty() && locale != "C" && locale != "POSIX";
        if (namesLanguage && std::ranges::count(locales, locale) == 0) locales.push_back(locale);
    }
    return locales;
}

int DesktopDevice::ProcessorCount() const { return SDL_GetCPUCount(); }

void DesktopDevice::Vibrate() { vibrationSteps_ = kStepsPerVibration; }

void DesktopDevice::OpenUrl(const std::string& url) {
    // No shell sees the link, and the browser inherits none of our files, the store and its lock among them.
    std::string program = "xdg-open", link = url;
    std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    // Success means only that the program started, not that a page opened.
    if (!g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                       nullptr)) {
        ShowNotice("No browser could be started for " + url);
    }
}

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopDevice::SetTextEntry(bool on) {
    typing_ = on;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopDevice::ShowNotice(std::string_view text) {
    // A text that is already showing or waiting is not queued again.
    if (std::ranges::count(notices_, text) == 0) notices_.emplace_back(text);
}

void DesktopDevice::Step() {
    if (vibrationSteps_ > 0) --vibrationSteps_;
    // The count belongs to the front notice and restarts when that goes, so each gets its full
    // time.
    if (!notices_.empty() && ++noticeSteps_ >= kStepsPerNotice) {
        notices_.pop_front();
        noticeSteps_ = 0;
    }
}

}  // namespace tricklet
