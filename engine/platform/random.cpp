#include "engine/platform/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

Random& Random::Instance() {
    static Random random;
    return random;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    // Computed in 64 bits so INT_MIN..INT_MAX does not overflow; rejection keeps every value equally likely.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);  // 1 .. 2^32 - 1
    const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
    uint64_t draw;
    do {
        draw = NextUInt32();
    } while (draw >= limit);
    return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both 0 and 1 come up.
    return static_cast<float>(NextUInt32() >> 8) / 16'777'215.0f;
}

float Random::Range(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return a;
    if (b < a) std::swap(a, b);
    const double t = Value();
    // In double, so that b - a cannot overflow for the widest float ranges.
    const double value = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
    if (std::isnan(value)) return a;  // an infinite end
    return std::clamp(static_cast<float>(value), a, b);
}

Vec2 Random::InsideUnitCircle() {
    // Rejection from the square needs only exact float operations, so every device gets the same points.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace engine
