/*
 * Maps linear progress to eased progress with one closed formula per curve. Ease clamps its input
 * and settles both ends before choosing a curve, so the formulas only handle values strictly
 * between 0 and 1. It keeps no state.
 */
#include "engine/ui/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {
// Sets how far the Back curves overshoot: OutBack peaks near 1.1 at about t = 0.58.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the bounces.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Ease(UiEase ease, float t) {
    t = Clamp01(t);
    if (t <= 0) return 0;
    // Makes the end exact: OutElastic's formula would give about 1.0005 at t = 1.
    if (t >= 1) return 1;
    switch (ease) {
        case UiEase::Linear:
            return t;
        case UiEase::InQuad:
            return t * t;
        case UiEase::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case UiEase::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case UiEase::InCubic:
            return t * t * t;
        case UiEase::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case UiEase::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case UiEase::InSine:
            return 1 - std::cos(t * kPi / 2);
        case UiEase::OutSine:
            return std::sin(t * kPi / 2);
        case UiEase::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case UiEase::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case UiEase::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case UiEase::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case UiEase::OutBounce:
            return OutBounce(t);
        case UiEase::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
    return t;
}

}  // namespace engine
