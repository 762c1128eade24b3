#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

/// The pictures and colours that pads, boxes and buttons share. `HelperManager` hands it out.
class UIHelper : public Component {
public:
    std::vector<Sprite> buttonSprites, numButtonSprites, fillBoxSprites, rankSprites;
    Color freeBtnActiveCol, freeBtnDisActCol, fillBoxNorCol, fillBoxPressCol, btnNormalCol, yellowKeyCol;

    void Bind(Fields& f) override;
};

}  // namespace tricklet
