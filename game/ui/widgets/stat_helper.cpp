#include "game/ui/widgets/stat_helper.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/game_data.h"

namespace game {

void StatHelper::Refresh() {
    if (!statText) return;
    const int index = static_cast<int>(statType);
    int value = 0;
    if (index >= 0 && index < static_cast<int>(GameData::stats.size()))
        value = GameData::stats[static_cast<size_t>(index)];
    else
        engine::LogOnce(spdlog::level::warn,
                        "DATA : no statistic counter " + std::to_string(index) + "; StatHelper shows 0");
    statText->SetText(GameData::ShortNumberText(value, true));
}

}  // namespace game
