#pragma once
// GestureType: the touch gestures the battle controls are worked by; the tutorial shows one of them over
// the control it teaches.
#include "engine/core/enum.h"

namespace game {

ENGINE_ENUM(GestureType, Tap, Hold, DragLeft, DragRight, SwipeLeft, SwipeRight)

}  // namespace game
