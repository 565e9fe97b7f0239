#pragma once
// Game time. Fixed physics steps of 0.02 s run independently of the frame rate; a time scale of 0
// freezes physics steps, game-time waits and delayed calls, while unscaled time keeps running.
#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxStepsPerFrame = 8;  // a long frame does not spiral into catch-up steps

    double gameTime = 0;      // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    double fixedTime = 0;     // game time of the last physics step
    float deltaTime = 0;      // scaled seconds of this frame (the fixed step inside physics steps)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double accumulator = 0;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// Read access for game code; the engine owns the state.
struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return TimeState::kFixedDeltaTime; }
    static float GameTime();
    static float UnscaledTime();
    static float Scale();
    static void SetScale(float scale);  // negative values count as 0
    static int64_t FrameCount();
};

}  // namespace engine
