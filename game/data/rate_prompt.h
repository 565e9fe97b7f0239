#pragma once
// The game's request for a rating: the one prompt the hub and the free rewards open, with the game's
// title, message and store page. The answer goes to `onAnswer`; false when the prompt could not open.
#include "engine/services/rate_dialog.h"

namespace game {

inline constexpr const char* kRateTitle = "Like this game";
inline constexpr const char* kRateMessage = "Please rate to support future updates!";

bool OpenRatePrompt(engine::RateDialog::ResultHandler onAnswer);

}  // namespace game
