/*
 * Keeps a single picture, replaced only when the type changes; a theme without a logo leaves the
 * node empty.
 */
#include "themes/panels/ThemeLogo.h"

#include "engine/assets/Template.h"
#include "themes/ThemeTable.h"

namespace tricklet {

TRICKLET_COMPONENT(ThemeLogo);

void ThemeLogo::Show(LevelType type) {
    if (std::exchange(type_, type) == type) return;
    if (const Ref<Node> old = std::exchange(picture_, {})) old->Destroy();
    if (ThemeOf(type).logo.empty()) return;

    picture_ = Template::Load(ThemeOf(type).logo).Instantiate(&GetNode());
    picture_->SetName("picture");
    picture_->SendToBack();
    // The smaller ratio wins, so neither side sticks out: a 600 by 800 picture in a 300 by 200
    // node is scaled by 0.25.
    picture_->SetScale(std::min(Size().x / picture_->Size().x, Size().y / picture_->Size().y));
}

}  // namespace tricklet
