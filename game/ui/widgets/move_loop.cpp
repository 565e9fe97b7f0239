#include "game/ui/widgets/move_loop.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void MoveLoop::OnEnable() {
    StartRoutine(Loop());
}

engine::Routine MoveLoop::Loop() {
    for (;;) {
        co_await MoveStep(startPoint, endPoint, duration);
        co_await engine::WaitSeconds(delay);
        if (roundMove)
            co_await MoveStep(endPoint, startPoint, duration);
        else
            co_await engine::NextFrame();
    }
}

engine::Routine MoveLoop::MoveStep(engine::Vec3 from, engine::Vec3 to, float seconds) {
    // A leg of no length would divide by zero (0 × infinity on a frame of no time): it ends at once.
    const bool instant = !(seconds > 0);
    const float rate = instant ? 0 : 1 / seconds;
    float t = 0;
    for (;;) {
        t = instant ? 1 : t + engine::Time::DeltaTime() * rate;
        const float k = std::clamp(t, 0.0f, 1.0f);
        transform().SetLocalPosition(from + (to - from) * k);
        co_await engine::NextFrame();
        if (t >= 1) co_return;
    }
}

}  // namespace game
