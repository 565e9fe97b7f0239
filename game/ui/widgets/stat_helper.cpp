/*
 * Reads the counter for statType and writes its shortened form; without a text it does nothing.
 */
#include "game/ui/widgets/stat_helper.h"

#include "game/data/game_data.h"

namespace game {

void StatHelper::Refresh() {
    if (!statText) return;
    const int value = GameData::StatCounter(statType);
    statText->SetText(GameData::ShortNumberText(value, true));
}

}  // namespace game
