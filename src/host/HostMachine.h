#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The side of the `host-agent` library that faces whoever embeds it: the desktop phone, the driver, a test.
/// The game never includes this; it has only the entry points of HostAgentApi.h.
namespace tricklet::Host {

/// How rewarded videos go.
enum class VideoMode { Rewarded, Failed, Unready };

enum class VolumeKey { Up, Down };

/// One message from the game.
struct Received {
    std::int32_t key = 0;
    std::int32_t state = 0;
    std::string text;  ///< The payload's text, or its record's fields with blanks between them.
};

struct Setup {
    /// The shipped settings. A "host-settings.json" in `dataFolder` overrides whatever it names.
    std::filesystem::path settingsFile;
    /// Holds the cache and the captured pictures. Empty: the system's temporary folder serves.
    std::filesystem::path dataFolder;
    /// Where shared and saved pictures go; made when first needed. Empty: they are refused with a notice.
    std::filesystem::path picturesFolder;
    /// Whether `Machine::ReceivedMessages` is kept. It only grows, so leave it off for play.
    bool keepMessages = false;

    // All of these may be left empty, and are called only from within `Machine::Step`.

    /// Shows one line to the player.
    std::function<void(const std::string& line)> showNotice;
    /// Opens an http or https link; the library passes on no other kind.
    std::function<void(const std::string& link)> openLink;
    /// Takes the focus from the game and gives it back a step later, as a share sheet does. The game counts
    /// a share as done by that.
    std::function<void(bool focused)> setFocus;
    /// The game has asked to leave: finish the step, close it and end the process.
    std::function<void()> quit;
};

/// The machine that the library runs on. There is one at a time: make it before the game and destroy it
/// after. Making it and destroying it both wipe everything the library holds. Any thread may use it.
class [[gnu::visibility("default")]] Machine {
public:
    /// A settings file that cannot be used is left out, with a notice.
    explicit Machine(Setup setup);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// Delivers what has fallen due (pushes, answers, notices) on the calling thread. Call it before every
    /// step of the game. Whatever the game asks for meanwhile waits for the next call.
    void Step(float seconds = 1.0f / 60);

    /// Lays a JSON object in the form of the settings file over the settings, as a merge patch: objects
    /// merge, and null brings back the built-in value. Throws `std::invalid_argument` if the result is
    /// unusable.
    void Override(std::string_view json);
    void SetRemoteParameter(const std::string& name, const std::string& text);
    void ClearRemoteParameters();
    void SetVideoMode(VideoMode mode);

    void PressVolume(VolumeKey key);
    /// Sends the game any message, as the phone's own side may at any time.
    void Push(std::int32_t key, std::int32_t state, const std::string& text);

    /// Screen pixels that the banner covers at the bottom; 0 while none is shown.
    float ShownBannerHeight() const;

    /// Every keyed message so far, oldest first, if `Setup::keepMessages`.
    std::vector<Received> ReceivedMessages() const;
    /// Whether one of them has this key and holds `text` in its payload.
    bool HasReceived(std::int32_t key, std::string_view text = {}) const;
};

}  // namespace tricklet::Host
