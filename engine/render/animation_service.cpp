#include "engine/render/animation_service.h"

#include "engine/render/particle_effect.h"
#include "engine/render/sprite_animator.h"

namespace engine {

void AnimationService::Animate(float dt) {
    // Callbacks may enable, disable or create animators: the lists' walks allow it.
    SpriteAnimator::Active().Walk([dt](SpriteAnimator& a) {
        if (a.isActiveAndEnabled()) a.Advance(dt);
    });
    ParticleEffect::Active().Walk([dt](ParticleEffect& e) {
        if (e.isActiveAndEnabled()) e.Simulate(dt);
    });
}

}  // namespace engine
