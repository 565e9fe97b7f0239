/*
 * Opens the rating dialog with the fixed texts and the store page built from the app id, handing
 * over the answer handler.
 */
#include "game/data/rate_prompt.h"

#include <utility>

#include "engine/services/links.h"
#include "game/data/game_data.h"

namespace game {

bool OpenRatePrompt(engine::RateDialog::ResultHandler onAnswer) {
    return engine::RateDialog::Open(kRateTitle, kRateMessage,
                                    engine::Links::StorePage(GameData::StoreAppId()), std::move(onAnswer));
}

}  // namespace game
