/*
 * Advances the local rotation by speed times frame time: at speed 90, a 0.02 s frame adds 1.8
 * degrees.
 */
#include "game/ui/widgets/spin_loop.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void SpinLoop::Update() {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + speed * engine::Time::DeltaTime());
}

}  // namespace game
