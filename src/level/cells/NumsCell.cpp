/*
 * Keeps a square's number, path and place, and draws its picture and number. Init stores the value
 * but hides it; UpdateText is what brings it into view.
 */
#include "level/cells/NumsCell.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace tricklet {

TRICKLET_COMPONENT(NumsCell);

void NumsCell::Bind(Fields& f) { f("textBg", textBg)("vText", vText); }

void NumsCell::Init(int v, int st, Place pos) {
    value = v;
    step = st;
    arrayPos = pos;
    ShowNumber(false);
}

void NumsCell::UpdateView(Color color, const Sprite& sprite) {
    const Ref<Image> image = Get<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
}

void NumsCell::UpdateText(int v) {
    value = v;
    // At 0 or below the label keeps its old text, which does not show because it is hidden next.
    if (v > 0) vText->SetText(std::to_string(v));
    ShowNumber(v > 0);
}

void NumsCell::ShowNumber(bool shown) {
    textBg->SetActive(shown);
    vText->SetActive(shown);
}

}  // namespace tricklet
