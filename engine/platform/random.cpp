#include "engine/platform/random.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

std::string Describe(const ScriptedDraw& d) {
    switch (d.kind) {
        case ScriptedDraw::Kind::Whole:
            return "whole number " + std::to_string(static_cast<int64_t>(d.number));
        case ScriptedDraw::Kind::Real:
            return "real number " + std::to_string(d.number);
        case ScriptedDraw::Kind::Point:
            return "point (" + std::to_string(d.point.x) + ", " + std::to_string(d.point.y) + ")";
    }
    return {};
}

void LogMisfit(const ScriptedDraw& d, const std::string& wanted) {
    Log().error("Random: the scripted {} does not fit a draw of {}; drawn from the seed instead", Describe(d),
                wanted);
}

}  // namespace

Random& Random::Instance() {
    static Random random;
    return random;
}

void Random::Script(std::vector<ScriptedDraw> values) {
    script_.assign(values.begin(), values.end());
}

std::optional<ScriptedDraw> Random::TakeScripted() {
    if (script_.empty()) return std::nullopt;
    ScriptedDraw next = script_.front();
    script_.pop_front();
    return next;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    if (auto s = TakeScripted()) {
        if (s->kind == ScriptedDraw::Kind::Whole && s->number >= a && s->number < b)
            return static_cast<int>(s->number);
        LogMisfit(*s, "a whole number in [" + std::to_string(a) + ", " + std::to_string(b) + ")");
    }
    return SeededRange(a, b);
}

int Random::SeededRange(int a, int b) {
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
    if (auto s = TakeScripted()) {
        // A whole number is a fine real: tests write 1 for the top of [0, 1].
        if (s->kind != ScriptedDraw::Kind::Point && s->number >= a && s->number <= b)
            return static_cast<float>(s->number);
        LogMisfit(*s, "a real number in [" + std::to_string(a) + ", " + std::to_string(b) + "]");
    }
    return SeededRange(a, b);
}

float Random::SeededRange(float a, float b) {
    const double t = Value();
    // In double, so that b - a cannot overflow for the widest float ranges.
    const double value = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
    if (std::isnan(value)) return a;  // an infinite end
    return std::clamp(static_cast<float>(value), a, b);
}

Vec2 Random::InsideUnitCircle() {
    if (auto s = TakeScripted()) {
        if (s->kind == ScriptedDraw::Kind::Point && s->point.SqrLength() <= 1.0f) return s->point;
        LogMisfit(*s, "a point in the unit circle");
    }
    // Rejection from the square needs only exact float operations, so every device gets the same points.
    for (;;) {
        const float x = SeededRange(-1.0f, 1.0f);
        const float y = SeededRange(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace engine
