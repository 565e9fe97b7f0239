#pragma once
// Easing curves for UI animations: progress 0..1 in, eased progress out (0 at 0, 1 at 1; the Back and
// Elastic curves overshoot in between).
#include "engine/core/enum.h"

namespace engine {

ENGINE_ENUM(UiEase, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
            InOutSine, InBack, OutBack, InOutBack, OutBounce, OutElastic)

float Ease(UiEase ease, float t);

}  // namespace engine
