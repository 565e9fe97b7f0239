#pragma once
// A roll in percent: one whole number from 0 to 99 is drawn, and the roll succeeds below the rate.
#include "engine/platform/random.h"

namespace game {

inline bool PercentRoll(int rate) {
    return engine::Random::Instance().Range(0, 100) < rate;
}

}  // namespace game
