#pragma once
// Draws between bounds written in data. Authored bounds may come the wrong way round; a minimum above
// its maximum then stands for itself and nothing is drawn, so a typo in a template never widens a range.
#include <limits>

#include "engine/platform/random.h"

namespace game {

// A real number from min to max, both included; min without a draw when min > max.
inline float AuthoredRange(float min, float max) {
    return min > max ? min : engine::Random::Instance().Range(min, max);
}

// A whole number from min to max, both included; min without a draw when min > max.
inline int AuthoredRangeInclusive(int min, int max) {
    if (min > max) return min;
    const int end = max < std::numeric_limits<int>::max() ? max + 1 : max;
    return engine::Random::Instance().Range(min, end);
}

}  // namespace game
