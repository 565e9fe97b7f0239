#pragma once
// Effects that face the same way as a fighter, and pooled objects that go back to the pool on their own.
// All act on every activation, since the pool re-activates the same copies.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_effect.h"

namespace game {

// The facing rule: copy the target's local scale, or (invert) face against a target facing right.
void ApplyFlip(engine::Transform& own, const engine::Transform* target, bool invert);

// Faces like its target each time it is enabled.
class AutoFlip : public engine::Behaviour<AutoFlip> {
  public:
    static constexpr std::string_view kTypeName = "AutoFlip";
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("invert", invert);
    }
    engine::Ref<engine::Transform> target;
    bool invert = false;

    void OnEnable() override { ApplyFlip(transform(), target.Get(), invert); }
};

// Faces like its target once every physics step.
class AutoFlip_RealTime : public engine::Behaviour<AutoFlip_RealTime> {
  public:
    static constexpr std::string_view kTypeName = "AutoFlip_RealTime";
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("invert", invert);
    }
    engine::Ref<engine::Transform> target;
    bool invert = false;

    void FixedUpdate() override { ApplyFlip(transform(), target.Get(), invert); }
};

// Points stretched particles the way its target faces, each time it is enabled.
class AutoFlip_LengthScale : public engine::Behaviour<AutoFlip_LengthScale> {
  public:
    static constexpr std::string_view kTypeName = "AutoFlip_LengthScale";
    template <class V>
    void Fields(V& v) {
        v("target", target);
    }
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::ParticleEffect> particleRenderer;  // the effect on the same object, taken on creation

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
