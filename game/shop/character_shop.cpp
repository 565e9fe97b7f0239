/*
 * Builds the shop's entries from a roster of hero numbers running from 0 to one less than the
 * CharacterId count.
 */
#include "game/shop/character_shop.h"

#include "engine/core/enum.h"
#include "game/data/types.h"

namespace game {

void CharacterShop::Awake() {
    const int heroes = static_cast<int>(engine::EnumCount<CharacterId>());
    std::vector<int> roster;
    for (int hero = 0; hero < heroes; ++hero) roster.push_back(hero);
    items_.clear();
    items_.reserve(static_cast<size_t>(heroes));
    Build<CharacterShopItem>(roster, [this](CharacterShopItem& item, int hero) {
        // Stored before Setup, so an entry whose hero is refused still keeps its place in Items.
        items_.emplace_back(&item);
        item.Setup(hero);
    });
}

}  // namespace game
