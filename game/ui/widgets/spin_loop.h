#pragma once
// SpinLoop: turns its object about its own z axis at a constant speed, every frame.
#include "engine/core/behaviour.h"

namespace game {

class SpinLoop : public engine::Behaviour<SpinLoop> {
  public:
    static constexpr std::string_view kTypeName = "SpinLoop";
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }

    float speed = 1;  // degrees per second

    void Update() override;
};

}  // namespace game
