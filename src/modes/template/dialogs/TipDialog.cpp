/*
 * Shows the hint that `Open` was given and sends a report under the level's name when the player
 * says that it did not help.
 */
#include "modes/template/dialogs/TipDialog.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(TipDialog);

void TipDialog::Open(Ref<Node> parent, std::string content, int resLevel, std::optional<int> childIndex) {
    Load<TipDialog>(parent, "tip_dialog", [=, content = std::move(content)](TipDialog& dialog) {
        dialog.levelName_ = fmt::format("lv{}", resLevel);
        // Steps count from 0 but are reported from 1: step 0 of level 12 gives "lv12_1", and a
        // level without steps keeps plain "lv12".
        if (childIndex) dialog.levelName_ += fmt::format("_{}", *childIndex + 1);
        dialog.content->SetText(content);
        dialog.content->SetLayout(Kestrel::Axis::Vertical);
    });
}

void TipDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("title", title)("content", content)("unKnowText", unKnowText)("lineRect", lineRect)
        .Optional("btn", btn);
    f.Handler("OnClickUnKnow", [this] { OnClickUnKnow(); });
}

void TipDialog::OnStart() {
    title->SetText(GetText(Mode().config.tipTitleKey));
    if (btn) btn->SetText(GetText("ui_i_know"));
    unKnowText->SetText(GetText("ui_UI_tip_no"));
    // The line follows the words but stops at the edge of their box: words 500 wide in a box of
    // 300 get a line of 300.
    lineRect->SetWidth(std::min(unKnowText->PreferredWidth(), unKnowText->Size().x));
}

void TipDialog::OnClickUnKnow() {
    Link().SendMessage(Kestrel_Const::TIP_REPORT, {Link().Flagged(levelName_)});
}

}  // namespace tricklet::Modes
