#include "game/shop/status_shop.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/settings/status_settings.h"
#include "game/data/types.h"
#include "game/shop/status_shop_item.h"
#include "game/ui/widgets/list_filler.h"

namespace game {

void StatusShop::BuildList() {
    ListFiller fill(shopArea.Get(),
                    ListLayout::Line(shopAxes, displayItemWidth, displayItemHeight, displayItemSpace),
                    "StatusShop");
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    cursor = fill.Cursor();
    const auto& statuses = StatusSettings::Id();
    const int count = static_cast<int>(engine::EnumCount<StatusType>());
    if (static_cast<int>(statuses.size()) < count)
        engine::LogOnce(spdlog::level::warn,
                        "DATA : StatusShop: the status settings hold " + std::to_string(statuses.size()) +
                            " of " + std::to_string(count) + " statuses; the rest are not offered");
    for (int status = 0; status < count && status < static_cast<int>(statuses.size()); ++status) {
        if (!statuses[static_cast<size_t>(status)].upgradeStatus) continue;
        if (auto* item = fill.Spawn<StatusShopItem>(itemPrefab)) item->Setup(status);
        cursor = fill.Cursor();
    }
    fill.Finish(shopAxes == engine::UiAxis::Vertical ? displayHeight : displayWidth);
}

}  // namespace game
