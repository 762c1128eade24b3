/*
 * Fills in the texts that the promotion cards share and opens the app's store page from the play
 * button. Show stores the record first, since the tap handler and CutDescription read it from
 * there. A tap before Show, or for a record without an app id, does nothing.
 */
#include "app/services/promotion/AdOptionBase.h"

#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/Utf8.h"

namespace tricklet {
namespace {

constexpr std::string_view trailStr = "...";
constexpr float kRoomForTrail = 100;

}  // namespace

void AdOptionBase::Bind(Fields& f) {
    f("thisRect", thisRect)("playBtn", playBtn)("titleText", titleText)("descText", descText)("playText",
                                                                                              playText);
}

void AdOptionBase::Start() { playBtn->onClick.Connect(this, &AdOptionBase::PlayBtnClick); }

void AdOptionBase::PlayBtnClick() {
    if (adData_ && !adData_->appid.empty()) SDKManager::OpenDownloadWithAppID(adData_->appid);
}

void AdOptionBase::Show(AdData data) {
    adData_ = std::move(data);
    playText->SetText(GameText("level_end_play"));
    titleText->GetNode().SetWidth(adData_->textWidth);
    titleText->SetText(adData_->title);
    descText->GetNode().SetWidth(adData_->textWidth);
    descText->SetText(adData_->desc);
    if (descText->PreferredSize().x > adData_->textWidth) CutDescription();
}

// Measures the characters of the label, so the whole description must already be set on it. The
// character that crosses the limit is still taken: with textWidth 400 and characters 30 wide, ten
// reach 300, an eleventh makes 330, and 70 remain for the dots.
void AdOptionBase::CutDescription() {
    const std::string& whole = adData_->desc;
    std::size_t end = 0;
    float width = 0;
    for (int character = 0; end < whole.size() && width <= adData_->textWidth - kRoomForTrail; ++character) {
        width += descText->CharacterBounds(character).Size().x;
        // Moves past all the bytes of one UTF-8 character, so the cut never splits it.
        do {
            ++end;
        } while (end < whole.size() && IsContinuation(whole[end]));
    }
    descText->SetText(whole.substr(0, end).append(trailStr));
}

}  // namespace tricklet
