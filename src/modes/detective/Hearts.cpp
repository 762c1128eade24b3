/*
 * Turns elapsed clock time into hearts and keeps the saved stock, its copy in memory and the
 * countdown in step. The caller passes in the time: CheckHeartTimeDown settles what the clock has
 * earned, and Tick then runs the countdown down. A wrong tap needs two calls, Lose and then
 * AfterLoss, which starts the countdown if none is running.
 */
#include "modes/detective/Hearts.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/Device.h"
#include "modes/detective/BuildConfig.h"

namespace tricklet::Detective {

std::int64_t GetCurTimeM() {
    const Device& device = Device::I();
    return (device.Now() - device.UtcOffset()).time_since_epoch().count();
}

namespace {

constexpr std::int64_t kRefill = BuildConfig::HEART_TIME_DOWN;

/// Two digits, or the first two of a longer number.
std::string TwoDigits(std::int64_t number) { return fmt::format("{:02}", number).substr(0, 2); }

}  // namespace

bool Hearts::IsFull() const { return stock_ >= BuildConfig::LOVE_COUNT; }

std::string Hearts::CountdownText() const {
    const std::int64_t left = Countdown(), minutes = left / 60000;
    // 65000 ms is 1 minute, and 65 - 60 leaves 5 seconds: "01:05".
    return TwoDigits(minutes) + ":" + TwoDigits(left / 1000 - 60 * minutes);
}

void Hearts::CheckHeartTimeDown(std::int64_t now) {
    if (IsFull()) return;
    std::int64_t last = prefs_.GetGlobalHeartLastTime();
    if (now < last) {
        // The clock went back: nothing has been earned, and the heart on its way starts again.
        last = now;
        prefs_.UpGlobalHeartLastTime(last);
    }
    const auto earned = static_cast<int>(static_cast<float>(now - last) / static_cast<float>(kRefill));
    const int added = stock_ + earned > BuildConfig::LOVE_COUNT ? BuildConfig::LOVE_COUNT - stock_ : earned;
    stock_ = prefs_.AddGlobalHeart(added);
    if (!IsFull()) {
        // With a refill of 120000 ms and 300000 gone, 2 hearts are earned and the saved time moves
        // on by 240000, not up to now, so the third heart has 60000 left.
        const std::int64_t counted = last + kRefill * earned;
        countdown_ = static_cast<double>(kRefill + counted - now);
        counting_ = true;
        prefs_.UpGlobalHeartLastTime(counted);
    } else {
        StopCounting();
        prefs_.UpGlobalHeartLastTime(now);
    }
}

bool Hearts::Tick(float seconds, std::int64_t now) {
    if (!counting_ || IsFull()) return false;
    countdown_ -= static_cast<double>(seconds) * 1000;
    if (countdown_ > 0) return false;
    OnTimeDownResult(now);
    return true;
}

void Hearts::OnTimeDownResult(std::int64_t now) {
    stock_ = prefs_.AddGlobalHeart(1);
    prefs_.UpGlobalHeartLastTime(now);
    if (IsFull()) return StopCounting();
    // Added, not set, so that a step ending at -5 ms shortens the next wait by 5.
    countdown_ += static_cast<double>(kRefill);
    counting_ = true;
}

void Hearts::Lose() {
    --stock_;
    stock_ = std::max(0, stock_);
    prefs_.AddGlobalHeart(-1);
}

bool Hearts::AfterLoss(std::int64_t now) {
    if (!IsFull()) {
        // True only when this loss broke a full stock; further down, a heart is already on its way
        // and its saved start must stay.
        if (stock_ >= BuildConfig::LOVE_COUNT - 1) prefs_.UpGlobalHeartLastTime(now);
        if (countdown_ <= 0) {
            countdown_ = static_cast<double>(kRefill);
            counting_ = true;
        }
    }
    return stock_ == 0;
}

void Hearts::AddLoveClue(int count, std::int64_t now) {
    stock_ = prefs_.AddGlobalHeart(count);
    if (!IsFull()) return;
    prefs_.UpGlobalHeartLastTime(now);
    StopCounting();
}

void Hearts::StopCounting() {
    counting_ = false;
    // AfterLoss reads 0 as no heart on its way.
    countdown_ = 0;
}

}  // namespace tricklet::Detective
