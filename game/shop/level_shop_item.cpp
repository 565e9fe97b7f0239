/*
 * Switches off the three button faces, the money icon and the price before ShowFace picks.
 */
#include "game/shop/level_shop_item.h"

namespace game {

void LevelShopItem::HideFaces() {
    HideAll({upgradeButton.Get(), disableButton.Get(), maxLevelButton.Get(), ObjectOf(moneyIcon),
             ObjectOf(priceText)});
}

}  // namespace game
