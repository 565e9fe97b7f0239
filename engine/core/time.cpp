/*
 * Answers questions about time from the running engine's TimeState, looked up on each call. With
 * no engine the times and the frame count read 0, the scale reads 1 and setting it does nothing.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
TimeState* state() {
    Engine* e = Engine::Get();
    return e ? &e->time() : nullptr;
}
}  // namespace

float Time::DeltaTime() {
    auto* s = state();
    return s ? s->deltaTime : 0;
}
float Time::UnscaledDeltaTime() {
    auto* s = state();
    return s ? s->unscaledDeltaTime : 0;
}
float Time::GameTime() {
    auto* s = state();
    // A physics step sees its own step time rather than the frame's.
    return s ? static_cast<float>(s->inFixedStep ? s->fixedTime : s->gameTime) : 0;
}
float Time::UnscaledTime() {
    auto* s = state();
    return s ? static_cast<float>(s->unscaledTime) : 0;
}
float Time::Scale() {
    auto* s = state();
    return s ? s->timeScale : 1;
}
void Time::SetScale(float scale) {
    if (auto* s = state()) s->timeScale = scale > 0 ? scale : 0;
}
int64_t Time::FrameCount() {
    auto* s = state();
    return s ? s->frameCount : 0;
}

}  // namespace engine
