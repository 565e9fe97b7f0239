#pragma once
// Exp: a one-shot effect (a hit spark, an explosion). Each spawn from the pool plays its sprite
// animation, its particle system and its sound; when the animation completes or the particles' time is
// up it returns its object to the pool, during a playing level only once its sound has ended. An effect
// with both an animation and particles returns once per spawn, on whichever ends first.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_animator.h"

namespace game {

class Exp : public engine::Behaviour<Exp> {
  public:
    static constexpr std::string_view kTypeName = "Exp";
    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("particle", particle);
    }
    static void Methods(engine::MethodTable<Exp>& m) { m.Add<&Exp::Finish>("Finish"); }

    // The loudest an effect plays, whatever its source's authored volume.
    static constexpr float kMaxVolume = 0.75f;

    engine::Ref<engine::SpriteAnimator> animator;  // may be unset
    engine::Ref<engine::ParticleEffect> particle;  // may be unset

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartAnimation();
    void StartParticle();
    void PlaySound();
    void OnAnimationCompleted(engine::SpriteAnimator& animator, const std::string& clip);
    // Ends this spawn of the effect; later calls before the next spawn do nothing.
    void Finish();

    float baseVolume() const { return baseVolume_; }

  private:
    engine::Routine WaitForSound();
    void Recycle();

    engine::AudioSource* sound_ = nullptr;  // the source on this object
    float baseVolume_ = 0;
    bool finished_ = false;
};

}  // namespace game
