#pragma once
// What a hero shop entry shows, as the names of its shown controls in a fixed order.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/shop/character_shop_item.h"

namespace shop_test {

// The shown buttons ("buy", "disabled", "lock", "select", "selected"), then, with `withPrice`, the shown
// price parts and requirement ("icon", "price", "require"), joined by spaces.
inline std::string ShownControls(const game::CharacterShopItem& item, bool withPrice) {
    std::string shown;
    const auto add = [&](const engine::GameObject* control, const char* name) {
        if (control && control->activeSelf()) shown += shown.empty() ? name : std::string(" ") + name;
    };
    add(item.buyButton.Get(), "buy");
    add(item.disableButton.Get(), "disabled");
    add(item.lockButton.Get(), "lock");
    add(item.selectButton.Get(), "select");
    add(item.selectedEffect.Get(), "selected");
    if (!withPrice) return shown;
    add(item.moneyIcon ? &item.moneyIcon->gameObject() : nullptr, "icon");
    add(item.priceText ? &item.priceText->gameObject() : nullptr, "price");
    add(item.requireText ? &item.requireText->gameObject() : nullptr, "require");
    return shown;
}

}  // namespace shop_test
