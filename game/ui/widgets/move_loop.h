#pragma once
// MoveLoop: slides its object from startPoint to endPoint (local positions) and back, or jumps back,
// for as long as the object is active. Each enabling starts a fresh loop from startPoint; deactivating
// the object ends the loop and leaves the object where it was.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace game {

class MoveLoop : public engine::Behaviour<MoveLoop> {
  public:
    static constexpr std::string_view kTypeName = "MoveLoop";
    template <class V>
    void Fields(V& v) {
        v("startPoint", startPoint);
        v("endPoint", endPoint);
        v("roundMove", roundMove);
        v("duration", duration);
        v("delay", delay);
    }

    engine::Vec3 startPoint;
    engine::Vec3 endPoint;
    bool roundMove = true;  // true: move back to startPoint; false: jump back to it
    float duration = 1;     // seconds per leg; 0 or less reaches the leg's end in its first step
    float delay = 0;        // seconds of rest after each leg out to endPoint

    void OnEnable() override;
    // Disabling the component alone ends the loop too, so enabling it again never runs two loops.
    void OnDisable() override { StopAllRoutines(); }

  private:
    engine::Routine Loop();
    // Moves the local position from `from` to `to` over `seconds`, one frame at a time; ends one frame
    // after writing `to`.
    engine::Routine MoveStep(engine::Vec3 from, engine::Vec3 to, float seconds);
};

}  // namespace game
