/*
 * Hands the advert and its picture to the advert manager, which also gets the taps on the card.
 */
#include "modes/template/home/HomeItemAd.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(HomeItemAd);

void HomeItemAd::Bind(Fields& f) {
    f("img", display_->img);
    f.Handler("OnClickItem", [this] { Kestrel::NativeAdManager::I().NativeAdClick(display_); });
}

void HomeItemAd::SetAdData(const Kestrel::NativeAdData& data) {
    display_->adData = data;
    Kestrel::NativeAdManager::I().SetSprite(display_);
}

void HomeItemAd::Display::InitDisplay(const Sprite& icon) {
    const Vec2 room = img->GetNode().Parent()->Size();
    img->SetSprite(icon);
    // The smaller ratio keeps the shape and fits both sides: an icon of 200 by 100 in a room of
    // 100 by 100 becomes 100 by 50.
    img->SetSize(icon.Size() * std::min(room.x / icon.Size().x, room.y / icon.Size().y));
}

}  // namespace tricklet::Modes
