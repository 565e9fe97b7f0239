#pragma once
// Moves sprite animators and particle effects on with game time in the engine's animation phase
// (after Update and delayed calls, before LateUpdate), so both stand still at time scale 0.
#include "engine/core/engine.h"

namespace engine {

class AnimationService : public EngineService {
  public:
    void Animate(float dt) override;
};

}  // namespace engine
