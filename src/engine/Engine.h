#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Callback.h"
#include "engine/Device.h"
#include "engine/Shared.h"

namespace tricklet {

class AudioOutput;
class Downloader;
class Rasteriser;
class Renderer;
class TextLayout;

/// What an engine is given. The pointers are borrowed and must outlive it; a null one means that the
/// machine has no such thing.
struct EngineSetup {
    /// Folders in which an address is looked up, in this order.
    std::vector<std::filesystem::path> contentRoots;
    /// Where the store and the player's other files live. None keeps the store in memory.
    std::optional<std::filesystem::path> dataFolder;
    Vec2 screenSize{1080, 1920};
    std::uint32_t seed = 1;
    /// Whether warnings and errors also go to standard error.
    bool printLog = true;
    Device* device = nullptr;
    AudioOutput* audio = nullptr;
    Downloader* downloader = nullptr;
    Renderer* renderer = nullptr;
    Rasteriser* rasteriser = nullptr;
    TextLayout* textLayout = nullptr;
};

/// One run of the game's world. There is one at a time; it owns every `Shared` instance, so nothing
/// of a run outlives it.
class Engine final : public Object {
public:
    explicit Engine(EngineSetup setup);
    ~Engine() override;
    /// Throws when none is running.
    static Engine& I();

    /// Advances the world by `Time::kStep`. Draws nothing.
    void Step();
    std::int64_t Steps() const { return steps_; }

    /// Runs `work` on the main thread at the start of the next step. The only call that other
    /// threads may make; it is dropped when no engine is running.
    static void Post(std::function<void()> work);
    static bool IsMainThread();

    const EngineSetup& Setup() const { return setup_; }

    /// Every line of the log.
    Signal<Severity, std::string_view> logged;

private:
    friend class Device;
    friend void detail::KeepShared(std::shared_ptr<void> instance, void** slot);

    struct SharedInstance {
        std::shared_ptr<void> instance;
        void** slot;
    };

    void Shutdown();

    EngineSetup setup_;
    std::int64_t steps_ = 0;
    Device plainDevice_;
    std::vector<SharedInstance> shared_;
};

}  // namespace tricklet
