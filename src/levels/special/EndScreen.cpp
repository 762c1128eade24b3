/*
 * Gives the closing screens their shared button handlers and a way to fit a column into the play
 * area.
 */
#include "levels/special/EndScreen.h"

#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"

namespace tricklet {
namespace {

constexpr const char* kUrgeToken = "endurg";

}  // namespace

void EndScreen::ResultBtnClick() {
    AudioManager::PlayBtnClick();
    SDKManager::AdjustEvent(kUrgeToken, true);
    Kestrel::UIPanelManager::I().ShowPanel("TipsPanel", {GameText("guide_levelMax")});
}

void EndScreen::MakeBtnClick() { SDKManager::OpenMakeUrl(""); }

void EndScreen::FitColumn(Ref<Node> column) const {
    Layouts::Rebuild(column);
    // The rebuild comes first so that the height is current. A column 1000 high in an area of 800
    // gets 0.8; one of 600 keeps 1.
    column->SetScale(std::min(1.f, Size().y / column->Size().y));
}

}  // namespace tricklet
