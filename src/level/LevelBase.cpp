/*
 * Prepares a level for play and provides helpers that confine and glide its pieces. `Show(int)`
 * stores the number, finds the named parts and calls `Show()`, which fits text and scale to the
 * screen and goes on to `InitLayout`. That fetches the play screen's borders and then runs the
 * level's own `Init`, so `Init` may already rely on the final scale and on `PlayArea`.
 */
#include "level/LevelBase.h"

#include "app/text/LanguageManager.h"
#include "engine/Time.h"
#include "level/LevelManager.h"
#include "level/marks/ResultCtrlManager.h"
#include "level/panels/PlayPanelIds.h"
#include "level/question/LevelLanguageBase.h"

namespace tricklet {

void LevelBase::Bind(Fields& f) {
    f.Optional("content", content).Optional("topAn", topAn).Optional("bottomAn", bottomAn);
    f.Optional("cellCtrlBtn", cellCtrlBtn);
    f("openShark", openShark)("sharkLimit", sharkLimit)("cradle", cradle);
    f("onClickLimit", onClickLimit)("onDragLimit", onDragLimit)("pointLimitSp", pointLimitSp);
    f("vectorLimit", swipe.vectorLimit)("vectorLRLimit", swipe.vectorLRLimit);
    f.State("mask", mask);
}

void LevelBase::Awake() { FindParts(); }

// Parts that are already set are kept, so calling this twice does not replace what a template
// gave; `languageBase` alone is fetched anew each time.
void LevelBase::FindParts() {
    const Node& root = GetNode();
    languageBase = Get<LevelLanguageBase>();
    if (!content) content = root.Find("content");
    if (!topAn) topAn = root.Find("topAn");
    if (!bottomAn) bottomAn = root.Find("bottomAn");
    if (const Ref<Node> handle = root.Find("cellCtrlBtn"); handle && !cellCtrlBtn) {
        cellCtrlBtn = handle->Get<OperateButton>();
    }
}

void LevelBase::Show(int level) {
    currentLevel = level;
    FindParts();  // again, in case the level has an Awake of its own
    Show();
}

void LevelBase::Show() {
    GetNode().Stretch();
    // Undoes the shrinking of an earlier `Show`, since `ShrinkToFit` leaves the scale alone when
    // the level fits.
    SetScale(1);
    if (languageBase) {
        const LevelInfo& guide =
            LanguageManager::I().GetLevelGuideWithLevel(LevelManager::I().CurrentLevelName());
        // The text is set up and its result passed to the play screen before the size is measured;
        // `UpdatePos` comes last because shrinking also changes the text size.
        NotifyPlayPanel(PlayNotice::LayOut, {languageBase->Init(guide)});
        ShrinkToFit();
        languageBase->UpdatePos();
    }
    InitLayout();
}

void LevelBase::ShrinkToFit() {
    if (!topAn || !bottomAn) return;
    // With the anchors at 600 and -600 the level needs 1200. If 900 is available, level and text
    // are scaled by 0.75; with 1200 or more nothing is enlarged.
    const float needed = std::abs(topAn->AnchoredPosition().y - bottomAn->AnchoredPosition().y);
    const float available = Size().y;
    if (available <= 0 || available >= needed) return;
    SetScale(available / needed);
    // Relies on `Show` calling this only when there is a `languageBase`.
    languageBase->RepaireTextSize(available / needed);
}

void LevelBase::InitLayout() {
    LevelManager::I().LevelMask(false);
    if (const auto borders = AskPlayPanel<PlayBorders>(PlayQuery::Borders)) {
        Left = borders->left;
        Right = borders->right;
        Top = borders->top;
        Bottom = borders->bottom;
        BorderTEx = borders->underQuestion;
        LvPointAns = borders->titleDots;
    }
    if (const auto dimmer = AskPlayPanel<Ref<Node>>(PlayQuery::MaskImage)) {
        PlayPanelMaskImg = *dimmer;
        PlayPanelMaskImg->SetActive(false);
    }
    if (cellCtrlBtn) cellCtrlBtn->SetActive(false);
    ResultCtrlManager::I().Clear();
    SetActive(true);
    // The level starts under the play screen's lock, which `LevelPause(false)` lifts.
    panelMask_ = true;
    Init();
}

void LevelBase::Hide() { GetNode().Destroy(); }

void LevelBase::HideContent() { SetActive(false); }

Routine LevelBase::WaitInit(float seconds) {
    co_yield Seconds{seconds};
    // Checked after the wait, because the level may be won or masked during it, and `Init` would
    // then put the puzzle back under the win.
    const bool solved = won_ || LevelManager::I().IsLevelMasked();
    if (!solved) Init();
}

void LevelBase::BindCellClicks(const std::vector<Ref<Node>>& cells) {
    for (const Ref<Node> node : cells) {
        if (const auto cell = node->Get<OperateCell>())
            cell->thisBtn->ClickAction.Connect(this, &LevelBase::OnClick);
    }
}

void LevelBase::InitLimitCells(const std::vector<Ref<Node>>& cells) {
    // Adds to the earlier cells, so several calls build up one list.
    limitCells.insert(limitCells.end(), cells.begin(), cells.end());
}

void LevelBase::LimitCells(const std::vector<Ref<Node>>& cells) {
    const Rect area = PlayArea();
    for (const Ref<Node> cell : cells) {
        // Skips pieces that are gone, and moves only those whose position lies outside, to the
        // nearest place within.
        if (cell && !area.Contains(cell->Position())) cell->SetPosition(area.Clamp(cell->Position()));
    }
}

// Needs the four borders that `InitLayout` obtains from the play screen, so it cannot be used
// before then.
Rect LevelBase::PlayArea() const {
    return {{Left->Position().x, Bottom->Position().y}, {Right->Position().x, Top->Position().y}};
}

Routine LevelBase::MoveTo(Ref<Node> node, Ref<Node> to, float seconds, Callback<> done) {
    const Vec2 start = node->Position();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::kStep) {
        // The target's position is read anew at each step, while the start stays fixed. With
        // `seconds` at 0 the loop is skipped, and so is the division.
        node->SetPosition(Lerp(start, to->Position(), elapsed / seconds));
        co_yield NextStep{};
        // Either node may be destroyed between two steps; the routine then ends without calling
        // `done`.
        if (!node || !to) co_return;
    }
    // The last step of the loop stops short of the full time, so this puts the node exactly on its
    // target.
    node->SetPosition(to->Position());
    done();
}

Routine LevelBase::MoveTo(Ref<Node> node, Vec2 to, float seconds, Callback<> done) {
    // A position that was read back from a node has been through its parents' transforms.
    constexpr float kSamePlace = 0.01f;
    const Vec2 start = node->Position();
    // A distance of 0.005 pixels, say, counts as having arrived: the loop is skipped and `done`
    // runs without waiting a step.
    if (Distance(start, to) < kSamePlace) seconds = 0;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::kStep) {
        node->SetPosition(Lerp(start, to, elapsed / seconds));
        co_yield NextStep{};
        if (!node) co_return;
    }
    node->SetPosition(to);
    done();
}

}  // namespace tricklet
