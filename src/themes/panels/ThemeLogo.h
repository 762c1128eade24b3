#pragma once

#include "app/LevelType.h"
#include "engine/Component.h"

namespace tricklet {

/// Shows a theme's picture, as large as fits its node.
class ThemeLogo : public Component {
public:
    void Show(LevelType type);

private:
    LevelType type_ = LevelType::normal;
    Ref<Node> picture_;
};

}  // namespace tricklet
