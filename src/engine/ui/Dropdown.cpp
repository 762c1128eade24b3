/*
 * Shows the chosen option in a label and builds the list of options afresh whenever it opens.
 * `Open` puts an overlay on the canvas, with the list and its rows inside, so destroying that one
 * node in `Close` removes them all. A tapped row closes the list and passes its index to
 * `SetValue`; `Choose` is where the index is clamped and the label updated.
 */
#include "engine/ui/Dropdown.h"

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace tricklet {

TRICKLET_COMPONENT(Dropdown);

void Dropdown::Bind(Fields& f) {
    f("options", options_)("value", value_)("label", label_)("list", list_)("row", row_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    Choose(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    Choose(index);
    // Compared after clamping: with three options and the last one chosen, asking for 7 gives 2
    // again and raises nothing.
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty()) return;
    if (!list_ || !row_) throw Error("the dropdown {} needs a \"list\" and a \"row\"", GetNode().Path());

    overlay_ = Scene::I().Canvas().CreateChild("DropdownOverlay");
    overlay_->Stretch();
    overlay_->Add<Button>()->onClick.Connect(this, &Dropdown::Close);

    // Built here so that its anchors refer to the box, then moved clear of masks and later siblings.
    const Ref<Node> list = list_.Instantiate(this);
    list->SetParent(overlay_);
    const auto scroll = list->Get<ScrollView>();
    const Ref<Node> rows = scroll ? scroll->Content() : list;
    for (int i = 0; i < std::ssize(options_); ++i) {
        const Ref<Node> row = AddRow(rows, i);
        if (scroll && i == value_) scroll->Reveal(row);
    }

    // Layouts are otherwise lazy, and the bounds read next must be those of the filled list.
    Layouts::Rebuild(list);
    const Rect bounds = list->WorldBounds();
    // The rectangle holds the shifts that keep the list on screen, and clamping zero to it picks
    // the smallest. A bottom edge at -50 makes the lowest allowed shift 50, so the list rises by
    // 50.
    list->SetPosition(list->Position() + Rect{-bounds.min, Scene::I().ScreenSize() - bounds.max}.Clamp({}));
}

void Dropdown::Close() {
    if (overlay_) overlay_->Destroy();
}

void Dropdown::Choose(int index) {
    // The upper limit goes first: with no options it is -1, which the outer `max` lifts to 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (label_) label_->SetText(options_.empty() ? "" : options_[value_]);
}

Ref<Node> Dropdown::AddRow(Ref<Node> parent, int index) {
    const Ref<Button> row = row_.Instantiate<Button>(parent);
    for (const Ref<Text>& text : row->GetNode().GetAllBelow<Text>()) text->SetText(options_[index]);
    if (const Ref<Node> mark = row->GetNode().Find("mark")) mark->SetActive(index == value_);
    row->onClick.Connect(this, [this, index] {
        Close();
        SetValue(index);
    });
    return row;
}

}  // namespace tricklet
