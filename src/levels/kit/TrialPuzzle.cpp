/*
 * Turns a solved level into an offer with two buttons. `StartOffer` labels and wires them,
 * `HideOffer` clears them for a try, and `Win` records the level as completed, unlocks through
 * `LevelManager` and shows them one after the other. Here the win screen opens from a press of the
 * next button, not from `Win` itself.
 */
#include "levels/kit/TrialPuzzle.h"

#include <string>

#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {
constexpr float kFontSize = 48;
}

void TrialPuzzle::Bind(Fields& f) {
    f("downBtn", downBtn)("nextBtn", nextBtn)("nextText", nextText)("downText", downText)("lineImg", lineImg);
}

void TrialPuzzle::StartOffer(std::string_view trialKey) {
    for (const auto& [text, key] : {std::pair{nextText, "win_next"}, std::pair{downText, "level_download"}}) {
        LanguageManager::ChangeFont(text);
        text->SetFontSize(kFontSize);
        text->SetText(LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide(key).question));
    }
    // Measured after the loop, since the label's width depends on the font, size and text just
    // set.
    lineImg->SetSize({nextText->PreferredWidth(), 4});
    // The handler outlives this call, so it keeps its own copy of the key.
    downBtn->onClick.Connect(this, [key = std::string(trialKey)] { SDKManager::TrialDownload(key); });
    nextBtn->onClick.Connect(this, [] { Kestrel::UIPanelManager::I().ShowPanel("WinPanel"); });
}

void TrialPuzzle::HideOffer() {
    downBtn->SetActive(false);
    nextBtn->SetActive(false);
}

void TrialPuzzle::Win(std::optional<Vec2> /*para*/) {
    LevelManager& levels = LevelManager::I();
    levels.LevelCompleted(false);
    WinAdJust({this, [] {}});
    levels.UnLockLevel();
    downBtn->SetActive(true);
    After(kNextAfter, [this] { nextBtn->SetActive(true); });
    levels.LevelMask(false);
}

}  // namespace tricklet
