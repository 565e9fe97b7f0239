#pragma once
// The one place where scene units meet Box2D's metres: 100 scene units = 1 m. Everything that crosses
// into or out of Box2D (positions, sizes, velocities, forces, gravity, angles) goes through here.
#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine::units {

inline constexpr float kUnitsPerMeter = 100.0f;
inline constexpr float kMetersPerUnit = 1.0f / kUnitsPerMeter;

constexpr float ToMeters(float sceneUnits) {
    return sceneUnits * kMetersPerUnit;
}
constexpr float ToUnits(float meters) {
    return meters * kUnitsPerMeter;
}
inline b2Vec2 ToMeters(Vec2 v) {
    return {v.x * kMetersPerUnit, v.y * kMetersPerUnit};
}
inline Vec2 ToUnits(b2Vec2 v) {
    return {v.x * kUnitsPerMeter, v.y * kUnitsPerMeter};
}

// Mass is in kilograms on both sides, so a force of kg * units / s^2 scales like a length.
inline b2Vec2 ForceToNewtons(Vec2 force) {
    return ToMeters(force);
}

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180.0f);
}
constexpr float ToDegrees(float radians) {
    return radians * (180.0f / kPi);
}

}  // namespace engine::units
