#include "platform/phone/Desktop.h"

#include <random>
#include <thread>

#include <malloc.h>

#include "engine/assets/Content.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "platform/UnusedCode.h"
#include "platform/phone/PhoneLayout.h"
#include "platform/phone/StepClock.h"
#include "platform/phone/WindowEvents.h"

namespace tricklet {
namespace {

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Bitmap DrawIcon() {
    constexpr std::string_view kAddress = "UI/icon.svg";
    constexpr int kPixels = 128;
    return Engine::I().Setup().rasteriser->DrawSvg(Content::Read(kAddress), Sprite::Load(kAddress).Size(),
                                                   kPixels, kPixels);
}

}  // namespace

Desktop::Desktop(const std::filesystem::path& dataFolder) : data_(dataFolder) {
    graphics_.UseWindow(window_.Handle());
    // Loading the sound library and opening the device take several milliseconds that the first frame
    // need not wait for.
    audio_.Hold();
}

EngineSetup Desktop::Equip() {
    EngineSetup setup{.contentRoots = Content::DefaultRoots(),
                      .dataFolder = data_.Path(),
                      .screenSize = PhoneLayout::kScreen.Size(),
                      .seed = std::random_device()()};
    setup.device = &device_;
    setup.audio = &audio_;
    setup.downloader = &downloader_;
    return graphics_.Equip(std::move(setup));
}

void Desktop::Run(Phone& phone, PhoneView::Translate translate, const std::function<void()>& step) {
    PhoneView view(std::move(translate));
    window_.Show();
    // The window's icon, the sound and the release of unused code wait for the first frame, which they would
    // hold back; the sound waits a second at most, for a window that is not shown.
    bool firstFrameShown = false;
    int stepsBeforeSound = Time::kStepsPerSecond;

    StepClock clock(StepClock::Clock::now());
    while (!quit_) {
        if (!clock.IsStill()) {
            std::this_thread::sleep_until(clock.NextStep());
        } else if (WaitForWindowEvent(clock.NextWake())) {
            clock.Stir();
        }
        const WindowRequests requests = PumpWindowEvents(window_, phone, device_.IsTyping());
        if (requests.close) break;
        const int due = clock.TakeDueSteps(StepClock::Clock::now());
        for (int left = due; left > 0 && !quit_; --left) {
            phone.Step();
            device_.Step();
            step();
        }
        if (stepsBeforeSound > 0 && (stepsBeforeSound -= due) <= 0) audio_.Release();
        if (view.Follow(phone, device_)) graphics_.Invalidate();
        if (requests.redraw) graphics_.Repaint();
        using enum StepClock::Sight;
        const bool shown = window_.IsVisible() && ShowFrame(view);
        if (shown && !std::exchange(firstFrameShown, true)) {
            audio_.Release();
            window_.SetIcon(DrawIcon());
            LetUnusedCodeGo();
        }
        const bool wasStill = clock.IsStill();
        clock.Saw(due, !shown ? Nothing : graphics_.ShowedOnlyBreaths() ? Breath : Change);
        // What the screen's coming in left free in the heap goes back once it has settled: a millisecond
        // at most, against one or two MiB kept for nothing while it stands. So does the code that brought
        // it in, in two or three milliseconds more: software GL compiles each new screen's shaders with much
        // of its compiler's code (about 18 MiB), which a screen that stands or breathes runs no more.
        if (clock.IsStill() && !wasStill) {
            GiveBackFreedMemory();
            if (firstFrameShown) LetUnusedCodeGo();
        }
    }

    // A phone puts a game in the background before it ends it, which is the game's moment to tidy up.
    Input::I().SetFocus(false);
    step();
}

bool Desktop::ShowFrame(const PhoneView& view) {
    const auto start = std::chrono::steady_clock::now();
    const bool shown = graphics_.ShowFrame(PhoneView::kBackground, [&](Painter& painter) {
        painter.Transformed(PhoneLayout::FitInto(graphics_.WindowSize()), [&] { view.Draw(painter); });
    });
    if (!shown || !traces_) return shown;
    const auto end = std::chrono::steady_clock::now();
    fmt::print("frame {} at {} ms, drawn in {:.2f} ms\n", ++frames_,
               (end - started_) / std::chrono::milliseconds(1),
               std::chrono::duration<double, std::milli>(end - start).count());
    std::fflush(stdout);
    return true;
}

}  // namespace tricklet
