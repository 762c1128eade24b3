#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

class Image;
class Text;
struct PromotedTheme;

/// The strip under the win screen that invites the player into another mode, or shows how far off it is.
class ThemePromotion : public Component {
public:
    /// Hides the strip when there is no theme.
    void Show(const std::optional<PromotedTheme>& theme);
    const std::string& ThemeName() const { return themeName_; }

    void Bind(Fields& f) override;

private:
    void ShowProgress(int levelsNeeded);

    Ref<Node> locked_, open_, fill_;
    Ref<Image> lockedHead_, openHead_;
    Ref<Text> lockedText_, openText_, fillValueText_;
    /// The locked and the open picture of the detective mode, the casino and Spotwise.
    std::vector<Sprite> themeSps_;
    std::string themeName_;
};

}  // namespace tricklet
