#pragma once
// What every item the player can own lists the same way, consumables and equipment pieces alike: its
// icons, name and description, whether and from which stage the shop sells it, and its price. Both
// settings entries read and write these under the same flat keys.
#include <string>

#include "game/data/types.h"

namespace game {

struct ItemListing {
    std::string iconName;
    std::string dropIconName;  // "null": use the kind's generic drop icon
    std::string name = "???";
    std::string description = "???";
    bool sellInShop = false;
    UnlockCondition unlockType = UnlockCondition::None;
    int stageValue = 0;
    CurrencyType priceType = CurrencyType::Coin;
    int priceBuy = 0;

    // The one lock rule of every shop and view that sells a listing: one that needs a beaten stage
    // stays locked until the story has gone past that stage.
    static bool IsLocked(UnlockCondition unlockType, int stageValue, int storyStage) {
        return unlockType == UnlockCondition::Beat && storyStage <= stageValue;
    }
    bool IsLockedAt(int storyStage) const { return IsLocked(unlockType, stageValue, storyStage); }

    template <class V>
    void ListingFields(V& v) {
        v("iconName", iconName);
        v("dropIconName", dropIconName);
        v("name", name);
        v("description", description);
        v("sellInShop", sellInShop);
        v("unlockType", unlockType);
        v("stageValue", stageValue);
        v("priceType", priceType);
        v("priceBuy", priceBuy);
    }
};

}  // namespace game
