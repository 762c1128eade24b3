#pragma once

#include <deque>
#include <string>

#include "engine/Device.h"

namespace tricklet {

/// The computer that the game runs on. What a phone would show or do by itself is kept here for the window to
/// draw.
class DesktopDevice final : public Device {
public:
    LocalTime Now() const override;
    std::chrono::minutes UtcOffset() const override;
    /// From LANGUAGE, then from the first of LC_ALL, LC_MESSAGES and LANG that is set.
    std::vector<std::string> Locales() const override;
    int ProcessorCount() const override;

    void Vibrate() override;
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    void SetTextEntry(bool on) override;
    void ShowNotice(std::string_view text) override;

    /// Lets a step's time pass.
    void Step();

    bool IsVibrating() const { return vibrationSteps_ > 0; }
    bool IsTyping() const { return typing_; }
    /// Empty when there is none. Several take turns.
    std::string_view Notice() const { return notices_.empty() ? std::string_view() : notices_.front(); }

private:
    std::deque<std::string> notices_;
    int noticeSteps_ = 0, vibrationSteps_ = 0;
    bool typing_ = false;
};

}  // namespace tricklet
