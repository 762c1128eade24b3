/*
 * Plays the host towards the game: each key that comes in is looked up in a switch and dealt with
 * from the settings. Ask returns its answer directly, while everything else that the host has to
 * say is queued in the outbox. Nothing in the outbox goes out until Step is called, which hands
 * the whole queue to its caller. The class takes no lock of its own, so callers have to keep their
 * calls from overlapping.
 */
#include "host/Agent.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "host/HostKeys.h"
#include "host/Transcript.h"
#include "host/WebLink.h"

namespace tricklet::Host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNoStore = "There is no app store on this device.";
/// An error that repeats every step must not fill the disk.
constexpr int kMostErrorsRecorded = 200;
constexpr std::int32_t kVideoRewarded = 0;
constexpr std::int32_t kVideoFailed = 1;

Bytes FlagRecord(bool value) { return WireWriter().Flag(value).Finish(); }
Bytes TextRecord(const std::optional<std::string>& text) { return WireWriter().Text(text).Finish(); }

// ListAds and ClickAd share this, so a card has the same field order in both answers. ClickAd
// reads position, name and package back in that order too. The card's link is not sent.
WireWriter& WriteAd(WireWriter& out, const AdCard& card, std::int32_t position) {
    return out.Int(position).Text(card.name).Text(card.pkg).Text(card.image);
}

}  // namespace

Agent::Agent(Setup setup) : setup_(std::move(setup)) {
    // The order matters: the file in the data folder is laid over the shipped settings, so it must
    // come second. It may be missing without a word, while a shipped file that is named but
    // missing leaves a notice, which waits for the first Step.
    if (!setup_.settingsFile.empty()) LoadSettings(setup_.settingsFile);
    const fs::path playersFile = setup_.dataFolder / "host-settings.json";
    std::error_code ignored;
    if (!setup_.dataFolder.empty() && fs::exists(playersFile, ignored)) LoadSettings(playersFile);
}

void Agent::LoadSettings(const fs::path& file) {
    // A pipe in its place would be waited on for ever.
    std::error_code unseen;
    if (!fs::is_regular_file(file, unseen))
        return Tell("Ignored " + file.filename().string() + ": it is no file");
    std::ifstream in(file);
    if (!in) return Tell("Could not open " + file.string());
    std::ostringstream json;
    json << in.rdbuf();
    try {
        settings_.Override(json.str());
    } catch (const std::invalid_argument& error) {
        // Settings that cannot be used end in a notice and do not stop the agent from being made.
        Tell("Ignored " + file.filename().string() + ": " + error.what());
    }
}

void Agent::Post(std::int32_t key, std::int32_t state, DataType type, ByteView payload) {
    // Only a payload of type Text is read as text. For any other type the cases below see an empty
    // string, though a record is still spelled out in the kept messages.
    const std::string text = type == DataType::Text ? std::string(payload.begin(), payload.end()) : "";
    if (setup_.keepMessages) {
        messages_.push_back({key, state, type == DataType::Record ? DescribeRecord(key, payload) : text});
    }
    switch (key) {
        case Key::kSceneReady:
            return outbox_.push_back(Push{Key::kStartReply, settings_.startState, settings_.startText});
        case Key::kScreenTimePopUp:
            return outbox_.push_back(Push{Key::kScreenTimeResult, settings_.screenTimeResult});
        case Key::kTermsOfService:
            return OpenPage("terms", "No account, no purchases, no small print. Enjoy!");
        case Key::kPrivacyPolicy:
            return OpenPage("privacy", "Your progress stays on this device. Nothing is collected.");
        case Key::kTrialDownload:
        case Key::kOpenStorePage: return Tell(kNoStore);
        case Key::kOpenLink: return Open(text);
        case Key::kShareLink:
            Tell(text.empty() ? "Sharing is not available on this device." : "Pass it on: " + text);
            return LeaveAndComeBack();
        case Key::kOpenAdCard: return Tell("There are no adverts on this device.");
        case Key::kRecordError: return RecordError(text);
        default: return;  // The rest are analytics, and they end here.
    }
}

void Agent::Call(std::int32_t key, ByteView record) {
    Keep(key, record);
    switch (key) {
        case Key::kShowBanner: bannerShown_ = true; return;
        case Key::kHideBanner: bannerShown_ = false; return;
        case Key::kFeedback: return OpenPage("feedback", "Feedback cannot be sent from this device.");
        case Key::kRate: return OpenPage("rate", "Thank you! There is no app store here to rate us in.");
        case Key::kHostExit: return Leave();
        default: return;  // Interstitials and analytics.
    }
}

std::optional<Bytes> Agent::Ask(std::int32_t key, ByteView record) {
    Keep(key, record);
    // Fields are read one after another as a case asks for them, so each case must read in the
    // order in which the game wrote them.
    WireReader in(record);
    switch (key) {
        case Key::kHasIncentiveVideo: return FlagRecord(settings_.video != VideoMode::Unready);
        case Key::kHasBanner: return FlagRecord(settings_.bannerHeight > 0);
        case Key::kGetBannerHeight:
            // Kept from going below 0 to agree with kHasBanner: a setting of -5 gives no banner
            // there and a height of 0 here.
            return WireWriter().Float(std::max(settings_.bannerHeight, 0.0f)).Finish();
        case Key::kGetOnlineParam: {
            const auto found = settings_.remoteParameters.find(in.Text());
            // An unknown parameter is answered with an empty text, which is still a record. Only
            // an unknown key gives no answer at all.
            return TextRecord(found == settings_.remoteParameters.end() ? "" : found->second);
        }
        case Key::kListAds: return ListAds(in.Int());
        case Key::kListAdClicked: return ClickAd(in);
        case Key::kIsAppInstalled: return FlagRecord(settings_.installedApps.contains(in.Text()));
        case Key::kIsAdCardLoaded: return FlagRecord(settings_.fullScreenAdCard);
        case Key::kMenuSwitches: return TextRecord(settings_.menu);
        case Key::kNeedsScreenTime: return FlagRecord(settings_.screenTimePrompt);
        case Key::kUsesOwnExitPanel: return FlagRecord(settings_.ownExitPanel);
        case Key::kPlatformName: return TextRecord(settings_.platformName);
        case Key::kCaptureFilePath:
            // The name depends on the kind alone: kind 2 gives "capture-2.png" each time, so a
            // later picture of that kind gets the same path.
            return TextRecord((CacheFolder() / ("capture-" + std::to_string(in.Int()) + ".png")).string());
        default: return std::nullopt;
    }
}

void Agent::Request(std::int32_t key, std::int64_t token, ByteView record) {
    Keep(key, record);
    // Even a request that we do not know gets its answer, so that nobody waits for ever.
    WireWriter answer;
    // Both Failed and Unready lead to the failed answer. Any other key is answered with an empty
    // record.
    if (key == Key::kShowIncentiveVideo) {
        if (settings_.video == VideoMode::Rewarded) {
            answer.Int(kVideoRewarded).Text(std::nullopt);
        } else {
            answer.Int(kVideoFailed).Text("The video was not watched to its end.");
        }
    }
    // The token goes back unchanged, since the game tells its requests apart by it.
    outbox_.push_back(Answer{key, token, answer.Finish()});
}

void Agent::Share(const fs::path& file) {
    if (file.empty()) return Tell("Sharing is not available on this device.");
    // The focus goes away and returns only if the copy was made, because the game takes that as a
    // finished share.
    if (CopyToPictures(file)) LeaveAndComeBack();
}

void Agent::Save(const fs::path& file) { CopyToPictures(file); }

void Agent::PressVolume(VolumeKey key) {
    outbox_.push_back(Push{Key::kVolumeKey, 0, key == VolumeKey::Up ? "++" : "--"});
}

std::vector<Delivery> Agent::Step(float seconds) {
    secondsPlayed_ += seconds;
    const auto& limit = settings_.attentionAfterSeconds;
    // The exchange stands last so that the flag is set only once the limit is reached; put
    // earlier, it would use up the single reminder on the first step. With a limit of 60 and steps
    // of half a second, the push is queued in the 120th call and not again.
    if (limit && secondsPlayed_ >= *limit && !std::exchange(attentionAsked_, true)) {
        outbox_.push_back(Push{Key::kScreenTimeAttention});
    }
    // The inner exchange runs first. After LeaveAndComeBack the outbox holds Focus{false} and
    // stepAfter_ holds Focus{true}: this call returns the first and makes the second the new
    // outbox, so the focus comes back one Step later, ahead of whatever is queued in between.
    return std::exchange(outbox_, std::exchange(stepAfter_, {}));
}

fs::path Agent::CacheFolder() const {
    std::error_code ignored;  // Whoever writes there finds out.
    fs::path folder = setup_.dataFolder.empty() ? fs::temp_directory_path(ignored) / "tricklet-cache"
                                                : setup_.dataFolder / "cache";
    fs::create_directories(folder, ignored);
    return folder;
}

// Calls, questions and requests carry no state, so 0 is kept for them. Post keeps its own messages
// because it has a state and may carry plain text.
void Agent::Keep(std::int32_t key, ByteView record) {
    if (setup_.keepMessages) messages_.push_back({key, 0, DescribeRecord(key, record)});
}

void Agent::Open(const std::string& link) {
    // Links from the game, the settings and the ad cards all pass through here, so this one test
    // decides what can reach openLink.
    if (!IsWebLink(link)) return Tell("That link cannot be opened.");
    outbox_.push_back(Link{link});
}

void Agent::OpenPage(const std::string& name, std::string otherwise) {
    const auto link = settings_.links.find(name);
    if (link == settings_.links.end()) return Tell(std::move(otherwise));
    Open(link->second);
}

void Agent::LeaveAndComeBack() {
    outbox_.push_back(Focus{false});
    stepAfter_.push_back(Focus{true});
}

bool Agent::CopyToPictures(const fs::path& file) {
    if (setup_.picturesFolder.empty()) {
        Tell("There is no pictures folder on this device.");
        return false;
    }
    std::error_code error;
    fs::create_directories(setup_.picturesFolder, error);
    // Counts up from 1 to the first free name: with "Tricklet 1.png" and "Tricklet 2.png" in the
    // folder, the next PNG becomes "Tricklet 3.png". The extension is part of the name, so a JPEG
    // would still get number 1. Any error ends the loop and leads to the notice below it.
    for (int number = 1; !error; ++number) {
        const std::string name = "Tricklet " + std::to_string(number) + file.extension().string();
        if (fs::exists(setup_.picturesFolder / name, error)) continue;
        // Without options copy_file reports an existing target as an error, so a file that appears
        // after the check above is not overwritten.
        if (fs::copy_file(file, setup_.picturesFolder / name, error)) {
            Tell("Saved in your pictures as \"" + name + "\".");
            return true;
        }
    }
    Tell("The picture could not be saved: " + error.message());
    return false;
}

void Agent::RecordError(const std::string& text) {
    if (setup_.dataFolder.empty() || errorsRecorded_ == kMostErrorsRecorded) return;
    // The first error that this agent records replaces the log of an earlier run, and later ones
    // are added to it. The count belongs to the agent, so a new agent starts the log afresh.
    const auto mode = errorsRecorded_++ == 0 ? std::ios::trunc : std::ios::app;
    const fs::path file = setup_.dataFolder / "errors.log";
    std::error_code unseen;
    // Opened for writing, a pipe there would wait for ever for a reader.
    if (fs::exists(file, unseen) && !fs::is_regular_file(file, unseen)) return;
    std::ofstream(file, mode) << text << '\n';
}

Bytes Agent::ListAds(std::int32_t wanted) const {
    // With three cards, a wish for 10 gives 3 and a wish for -1 gives 0, so first() below never
    // reaches past the list.
    const auto count = std::clamp(wanted, 0, static_cast<std::int32_t>(settings_.adCards.size()));
    WireWriter out;
    out.Int(count);
    for (const AdCard& card : std::span(settings_.adCards).first(count))
        WriteAd(out.Flag(true), card, card.position);
    return out.Finish();
}

std::optional<Bytes> Agent::ClickAd(WireReader clicked) {
    const std::int32_t position = clicked.Int();
    // Read only to get past it. Without this line the name would be compared with the package
    // names below.
    clicked.Text();  // The name.
    const std::vector<AdCard>& cards = settings_.adCards;
    auto card = std::ranges::find(cards, clicked.Text(), &AdCard::pkg);
    if (card != cards.end() && card->link) {
        Open(*card->link);
    } else {
        Tell(kNoStore);
    }
    // No record means that there is nothing to put in the card's place: the package is unknown, or
    // it is the only card.
    if (card == cards.end() || cards.size() == 1) return std::nullopt;

    // The next card in the list takes over, and after the last comes the first. It is sent with
    // the clicked position, not its own: with cards A, B and C, a click on C at position 2 gives A
    // at position 2.
    if (++card == cards.end()) card = cards.begin();
    WireWriter next;
    return WriteAd(next, *card, position).Finish();
}

}  // namespace tricklet::Host
