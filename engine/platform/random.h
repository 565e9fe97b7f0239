#pragma once
// The game's one seedable source of random numbers. Results depend only on the seed: the generator is
// std::mt19937 (fully specified by the standard) and the ranges are mapped by our own code.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
  public:
    explicit Random(uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

    // The game's shared source.
    static Random& Instance();

    void Seed(uint32_t seed) { engine_.seed(seed); }
    // A whole number in [a, b); a when the range is empty; the ends are swapped when b < a.
    int Range(int a, int b);
    // A real number in [a, b] (ends swapped when b < a); a when either end is NaN.
    float Range(float a, float b);
    // A point inside or on the unit circle, uniformly spread.
    Vec2 InsideUnitCircle();

  private:
    float Value();  // in [0, 1]
    uint32_t NextUInt32() { return static_cast<uint32_t>(engine_()); }

    std::mt19937 engine_;
};

}  // namespace engine
