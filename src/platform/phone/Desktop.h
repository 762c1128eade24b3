#pragma once

#include <chrono>
#include <functional>

#include "platform/CurlDownloader.h"
#include "platform/audio/MixerOutput.h"
#include "platform/draw/Graphics.h"
#include "platform/phone/DataFolder.h"
#include "platform/phone/DesktopDevice.h"
#include "platform/phone/PhoneView.h"
#include "platform/phone/Window.h"

namespace tricklet {

/// All that a game needs to be played on a desktop. It must outlive the engine that it equips.
///
///     Desktop desktop(DataFolder::DefaultPath());
///     Engine engine(desktop.Equip());
///     Phone phone;
///     desktop.Run(phone, translate, [&] { engine.Step(); });
///
/// With TRICKLET_TRACE set in the environment it prints a line for every frame: its number, the
/// milliseconds since the start, and the milliseconds that drawing and showing it took.
class Desktop {
public:
    /// Throws when there is no display, or the folder has no name.
    explicit Desktop(const std::filesystem::path& dataFolder);

    EngineSetup Equip();
    const DataFolder& Data() const { return data_; }
    Device& GetDevice() { return device_; }

    /// Calls `step` 60 times a second and shows what changed, until the window is closed or `Quit` is called.
    void Run(Phone& phone, PhoneView::Translate translate, const std::function<void()>& step);
    void Quit() { quit_ = true; }

private:
    /// Whether it drew one: only when something has changed.
    bool ShowFrame(const PhoneView& view);

    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    DataFolder data_;
    Window window_;
    Graphics graphics_;
    MixerOutput audio_;
    CurlDownloader downloader_;
    DesktopDevice device_;
    bool quit_ = false;
    bool traces_ = std::getenv("TRICKLET_TRACE") != nullptr;
    std::int64_t frames_ = 0;
};

}  // namespace tricklet
