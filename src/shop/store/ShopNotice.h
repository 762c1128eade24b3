#pragma once

#include "framework/panels/UIPanelManager.h"

namespace tricklet {

/// What "ShopPanel" can be told.
enum class ShopNotice {
    /// {ShopOffer, bool just granted}
    OfferChanged = 2,
    PacksChanged = 3,
    AdsRemoved = 4,
};

enum class ShopOffer { Weekly, Special };

/// Does nothing until the shop has been opened.
inline void NotifyShop(ShopNotice notice, const Kestrel::Args& args = {}) {
    Kestrel::UIPanelManager::I().Notification("ShopPanel", notice, args);
}

}  // namespace tricklet
