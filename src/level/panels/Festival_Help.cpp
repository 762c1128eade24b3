/*
 * Builds a scrolling list of hint steps from templates, and afterwards picks the buttons to offer
 * and sizes the panel. Each Build starts with Clear, so it can be called again after another step
 * is paid for. Pictures come from LevelHelpManager and are noted in levelHelpList_, so that Clear
 * and OnHide can hide them.
 */
#include "level/panels/Festival_Help.h"

#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "level/LevelManager.h"
#include "level/help/LevelHelpManager.h"
#include "level/panels/GetTipBtn.h"

namespace tricklet {

TRICKLET_COMPONENT(Festival_Help);

void Festival_Help::Bind(Fields& f) {
    f("scrollRect", scrollRect_)("rows", rows_)("titleObj", titleObj_)("guideObj", guideObj_)("spaceObj",
                                                                                              spaceObj_);
    f("getKeyBtn", getKeyBtn)("GetTipBtn", getTipBtn_)("showNextBtn", showNextBtn)("reportBtn", reportBtn);
}

void Festival_Help::Build(float maxHeight, const LevelInfo& info, int paidSteps, bool canNext) {
    Clear();
    const int steps = static_cast<int>(info.guides.size());
    for (int i = 0; i < steps; ++i) {
        if (i > 0) spaceObj_.Instantiate(rows_);
        AddRow(titleObj_, fmt::format("{} {}", GameText("tip_title"), i + 1));
        // The break comes after the title, so the next step shows its title alone: with 2 of 4
        // paid for, titles 1 to 3 appear but only texts 1 and 2.
        if (i >= paidSteps) break;
        if (!info.guides[i].empty()) AddRow(guideObj_, info.guides[i]);
        // Keys count steps from 0, while the titles count from 1.
        const std::string key = fmt::format("{}_{}", LevelManager::I().CurrentLevelName(), i);
        if (const Ref<LevelHelp> view = LevelHelpManager::I().GetLevelHelp(key)) {
            view->InParent(rows_);
            view->GetWH(1);
            levelHelpList_.push_back(view);
        }
    }

    const bool more = paidSteps < steps;
    // At most one of the two buttons shows, and neither once all steps are paid for.
    showNextBtn->SetActive(more && canNext);
    getKeyBtn->SetActive(more && !canNext);
    if (getKeyBtn->IsActiveSelf()) {
        getTipBtn_->InitStyle();
        spaceObj_.Instantiate(rows_);
    }
    reportBtn->SetActive(paidSteps > 0);

    // The layout must be up to date before the content's height is read on the next line.
    Layouts::Rebuild(scrollRect_->Content());
    GetNode().SetHeight(std::min(scrollRect_->Content()->Size().y, maxHeight));
    // Starts at the top with at most one step paid for, and otherwise at the bottom, where the
    // newest step is.
    scrollRect_->SetVerticalPosition(paidSteps < 2 ? 1 : 0);
}

void Festival_Help::AddRow(const Template& source, const std::string& text) {
    const Ref<Text> row = source.Instantiate<Text>(rows_);
    const bool arabic = LanguageManager::I().IsArabic();
    row->SetText(text);
    row->SetAlignment(arabic ? Align::Right : Align::Left);
}

void Festival_Help::Clear() {
    // The pictures stand among the rows, so they are hidden before the loop below destroys what is
    // left there.
    for (const Ref<LevelHelp> view : std::exchange(levelHelpList_, {})) {
        if (view) view->Hide();
    }
    for (const Ref<Node> row : rows_->Children()) row->Destroy();
}

void Festival_Help::OnHide() {
    Clear();
    getTipBtn_->OnHide();
}

}  // namespace tricklet
