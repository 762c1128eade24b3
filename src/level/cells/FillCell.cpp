/*
 * Flips a square between 0 and 1 on a tap and repaints it. Init and BtnClick both end in
 * UpdateView, so listeners hear of the starting value too.
 */
#include "level/cells/FillCell.h"

#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "level/help/HelperManager.h"

namespace tricklet {

TRICKLET_COMPONENT(FillCell);

void FillCell::Start() { Get<Button>()->onClick.Connect(this, &FillCell::BtnClick); }

void FillCell::Init(int v, const Sprite& imgSprite) {
    value = v;
    if (imgSprite) Get<Image>()->SetSprite(imgSprite);
    UpdateView();
}

void FillCell::BtnClick() {
    value = 1 - value;
    UpdateView();
}

void FillCell::UpdateView() {
    const HelperManager& style = HelperManager::I();
    Get<Image>()->SetColor(value ? style.fillBoxPressCol() : style.fillBoxNorCol());
    ChangeValueAction();
    // The sign carries the state, so square 7 sends 7 or -7; an index of 0 could not tell the two
    // apart.
    ChangeValueActionInt(value ? index : -index);
}

}  // namespace tricklet
