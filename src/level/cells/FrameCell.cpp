/*
 * Runs a frame that names the wanted thing in a bubble, lights up on demand and reveals a picture
 * once won. The bubble's state lives in guideAge_, which holds a time while the bubble is up and
 * is empty otherwise: ShowGuide starts it, and Update counts it up and closes the bubble.
 */
#include "level/cells/FrameCell.h"

#include <fmt/core.h>

#include "app/Common.h"
#include "app/text/LanguageManager.h"
#include "app/util/Parse.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

constexpr float kBubbleSeconds = 0.3f, kBubbleStartScale = -0.2f, kBubbleScale = -1;

/// Levels count from 1 at the end of their names, and their targets from 0.
std::string TargetKey(const std::string& levelName) {
    // A level name ending in "_3" gives "xmas2020_target_2"; an ending that is not a number gives
    // -1.
    return fmt::format("xmas2020_target_{}", ParseInt(Split(levelName, '_').back()).value_or(0) - 1);
}

}  // namespace

TRICKLET_COMPONENT(FrameCell);

void FrameCell::Bind(Fields& f) {
    OperateButton::Bind(f);
    f("guideText", guideText)("dialogTran", dialogTran)("timeCold", timeCold);
    f("ctrlCells", ctrlCells)("ctrlScales", ctrlScales);
}

void FrameCell::Init() {
    // Must be cleared before Focus(false) below, which leaves the colour alone while this is set.
    win_ = false;
    guideAge_.reset();
    // The lists pair up by position. If their lengths differ both are dropped, and GetCellScale
    // then finds no scale for any piece.
    if (ctrlCells.size() != ctrlScales.size()) {
        Log::Error("数量不匹配");  // "The counts do not match"
        ctrlCells.clear();
        ctrlScales.clear();
    }
    guideText->SetText(GameText(TargetKey(LevelManager::I().CurrentLevelName())));
    FoundPicture()->SetActive(false);
    Focus(false);
    ShowGuide();
}

void FrameCell::Focus(bool value) {
    if (!win_) Get<Image>()->SetColor(value ? Common::Frame_Color_Focus : Common::Frame_Color_UnFocus);
}

void FrameCell::ShowGuide() {
    // The count restarts from 0 either way; a bubble that is already up just stays longer, without
    // popping up again.
    if (std::exchange(guideAge_, 0.f)) return;
    dialogTran->SetActive(true);
    // Starts with the same sign as the final scale, so the bubble does not flip over while it
    // grows from -0.2 to -1.
    dialogTran->SetScale(kBubbleStartScale);
    ScaleBubble(kBubbleScale, Ease::OutBack);
}

void FrameCell::Update() {
    if (!guideAge_) return;
    *guideAge_ += Time::kStep;
    if (*guideAge_ < timeCold) return;
    guideAge_.reset();
    ScaleBubble(0, Ease::InBack);
}

void FrameCell::ScaleBubble(float to, Ease ease) {
    // A bubble may still be shrinking when it is called up again, and two tweens would fight over
    // its scale.
    Animate(dialogTran).Kill();
    Animate(dialogTran).Scale(to, kBubbleSeconds).SetEase(ease);
}

std::optional<float> FrameCell::GetCellScale(Ref<OperateCell> cell) const {
    const auto found = std::ranges::find(ctrlCells, cell);
    if (found == ctrlCells.end()) return {};
    return ctrlScales.at(found - ctrlCells.begin());
}

void FrameCell::Win() {
    FoundPicture()->SetActive(true);
    // Has to come before win_ is set, or the frame would keep the colour it had.
    Focus(true);
    win_ = true;
}

void FrameCell::OnPointerClick(const PointerEvent& event) {
    OperateButton::OnPointerClick(event);
    ShowGuide();
}

}  // namespace tricklet
