#pragma once
// Moves sprite animators and particle effects on with game time in the engine's animation phase
// (after Update and delayed calls, before LateUpdate), so both stand still at time scale 0. An animator
// whose sprite lies wholly outside its clip area (a cell scrolled out of a list) stands still too, and
// goes on from the same frame when it is scrolled back into view.
#include "engine/core/engine.h"
#include "engine/render/clip_area.h"

namespace engine {

class AnimationService : public EngineService {
  public:
    void Animate(float dt) override;

  private:
    ClipSnapshot clips_;
};

}  // namespace engine
