/*
 * Passes a page's mode and stage to its buttons through StagePadItem::Setup, which acts only on
 * Auto items.
 */
#include "game/roster/stage_pad.h"

#include "game/data/game_modes.h"

namespace game {

void StagePad::Init() {
    switch (ModeRowOf(gameMode).stages) {
        case StageKind::Map:
            for (size_t i = 1; i < stagePadItem.size(); ++i)
                if (StagePadItem* item = stagePadItem[i].Get())
                    item->Setup(gameMode, stage, static_cast<int>(i));
            break;
        case StageKind::Special:
            // Unlike a map page, this one includes entry 0.
            for (const auto& ref : stagePadItem)
                if (StagePadItem* item = ref.Get()) item->Setup(gameMode, stage, 0);
            break;
        default:
            break;
    }
}

}  // namespace game
