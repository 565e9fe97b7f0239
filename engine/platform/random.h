#pragma once
// The game's one seedable source of random numbers. Results depend only on the seed: the generator is
// std::mt19937 (fully specified by the standard) and the ranges are mapped by our own code.
//
// Tests may pin draws with a script: each call that would draw from the generator takes the next
// scripted value instead, in order. A value that does not fit its draw (a point for a number, a real for a
// whole number, or outside the asked range) is logged and dropped, and that draw comes from the seeded
// source. Once the script is used up, draws come from the seeded source again; ScriptRemaining() tells a
// test whether every scripted value was taken. Scripted draws leave the seeded sequence where it was.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One scripted result: a whole number, a real number, or a point (for InsideUnitCircle).
struct ScriptedDraw {
    enum class Kind { Whole, Real, Point };
    ScriptedDraw(int whole) : kind(Kind::Whole), number(whole) {}
    ScriptedDraw(float real) : kind(Kind::Real), number(real) {}
    ScriptedDraw(double real) : kind(Kind::Real), number(real) {}
    ScriptedDraw(Vec2 p) : kind(Kind::Point), point(p) {}

    Kind kind;
    double number = 0;
    Vec2 point;
};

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

    // Replaces the script with these values (an empty list ends scripting).
    void Script(std::vector<ScriptedDraw> values);
    void Script(std::initializer_list<ScriptedDraw> values) { Script(std::vector<ScriptedDraw>(values)); }
    void ClearScript() { script_.clear(); }
    // Scripted values not yet drawn.
    size_t ScriptRemaining() const { return script_.size(); }

  private:
    float Value();  // in [0, 1]
    // The generator's draws, for ordered ends (b > a for whole numbers).
    int SeededRange(int a, int b);
    float SeededRange(float a, float b);
    uint32_t NextUInt32() { return static_cast<uint32_t>(engine_()); }
    // The next scripted value if there is one; the caller checks that it fits.
    std::optional<ScriptedDraw> TakeScripted();

    std::mt19937 engine_;
    std::deque<ScriptedDraw> script_;
};

}  // namespace engine
