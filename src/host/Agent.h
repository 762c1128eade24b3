#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/HostMachine.h"
#include "host/Settings.h"
#include "host/Wire.h"

namespace tricklet::Host {

struct Push {
    std::int32_t key = 0;
    std::int32_t state = 0;
    std::optional<std::string> text;
};
struct Answer {
    std::int32_t key = 0;
    std::int64_t token = 0;
    Bytes record;  ///< Empty for no record.
};
struct Notice {
    std::string line;
};
struct Link {
    std::string address;
};
struct Focus {
    bool focused = true;
};
struct Quit {};

/// Something that the host has to tell the game or the machine.
using Delivery = std::variant<Push, Answer, Notice, Link, Focus, Quit>;

/// What the host does about each key. It has no adverts and sends nothing anywhere. It calls nobody either:
/// what it has to say waits in an outbox, so it can be used under a plain lock.
class Agent {
public:
    explicit Agent(Setup setup = {});

    void Post(std::int32_t key, std::int32_t state, DataType type, ByteView payload);
    void Call(std::int32_t key, ByteView record);
    std::optional<Bytes> Ask(std::int32_t key, ByteView record);
    void Request(std::int32_t key, std::int64_t token, ByteView record);

    void Share(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file);
    void Leave() { outbox_.push_back(Quit{}); }
    void PressVolume(VolumeKey key);
    void Send(Push push) { outbox_.push_back(std::move(push)); }

    /// Lets time pass, and hands over what is now due.
    std::vector<Delivery> Step(float seconds);

    /// Makes the folder if need be.
    std::filesystem::path CacheFolder() const;
    float ShownBannerHeight() const { return bannerShown_ ? settings_.bannerHeight : 0; }
    const std::vector<Received>& Messages() const { return messages_; }
    const Setup& GetSetup() const { return setup_; }
    Settings& GetSettings() { return settings_; }

private:
    void LoadSettings(const std::filesystem::path& file);
    void Keep(std::int32_t key, ByteView record);
    void Tell(std::string line) { outbox_.push_back(Notice{std::move(line)}); }
    void Open(const std::string& link);
    /// Opens the link that the settings give under `name`; without one, says `otherwise`.
    void OpenPage(const std::string& name, std::string otherwise);
    void LeaveAndComeBack();
    bool CopyToPictures(const std::filesystem::path& file);
    void RecordError(const std::string& text);
    Bytes ListAds(std::int32_t wanted) const;
    std::optional<Bytes> ClickAd(WireReader clicked);

    Setup setup_;
    Settings settings_;
    std::vector<Received> messages_;
    std::vector<Delivery> outbox_;
    std::vector<Delivery> stepAfter_;  ///< Becomes the outbox when that is handed over.
    double secondsPlayed_ = 0;
    bool attentionAsked_ = false;
    bool bannerShown_ = false;
    int errorsRecorded_ = 0;
};

}  // namespace tricklet::Host
