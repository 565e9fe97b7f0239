/*
 * Builds the status shop once, on Awake, from the statuses whose settings mark them as upgradable.
 * A status is known by its index, which serves both as StatusType value and as place in
 * StatusSettings.
 */
#include "game/shop/status_shop.h"

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/settings/status_settings.h"
#include "game/data/types.h"
#include "game/shop/status_shop_item.h"

namespace game {

void StatusShop::Awake() {
    const auto& statuses = StatusSettings::Id();
    const int count = static_cast<int>(engine::EnumCount<StatusType>());
    if (static_cast<int>(statuses.size()) < count)
        engine::LogOnce(spdlog::level::warn,
                        "DATA : StatusShop: the status settings hold " + std::to_string(statuses.size()) +
                            " of " + std::to_string(count) + " statuses; the rest are not offered");
    std::vector<int> upgradable;
    // Both bounds matter when the settings are short: with 4 entries for 6 statuses, the loop
    // stops after index 3. Offers carry the index, not the row: if 0, 2 and 3 qualify, the second
    // entry gets Setup(2).
    for (int status = 0; status < count && status < static_cast<int>(statuses.size()); ++status)
        if (statuses[static_cast<size_t>(status)].upgradeStatus) upgradable.push_back(status);
    Build<StatusShopItem>(upgradable, [](StatusShopItem& item, int status) { item.Setup(status); });
}

}  // namespace game
