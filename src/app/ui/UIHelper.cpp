/*
 * Ties each sprite list and colour to the field name it is read under, so a string changed here
 * must change in the data too.
 */
#include "app/ui/UIHelper.h"

namespace tricklet {

TRICKLET_COMPONENT(UIHelper);

void UIHelper::Bind(Fields& f) {
    f("buttonSprites", buttonSprites)("numButtonSprites", numButtonSprites);
    f("fillBoxSprites", fillBoxSprites)("rankSprites", rankSprites);
    f("freeBtnActiveCol", freeBtnActiveCol)("freeBtnDisActCol", freeBtnDisActCol);
    f("fillBoxNorCol", fillBoxNorCol)("fillBoxPressCol", fillBoxPressCol);
    f("btnNormalCol", btnNormalCol)("yellowKeyCol", yellowKeyCol);
}

}  // namespace tricklet
