#include "engine/render/animation_service.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_animator.h"

namespace engine {

void AnimationService::Animate(float dt) {
    // Callbacks may enable, disable or create animators: walk a snapshot of handles.
    std::vector<Ref<SpriteAnimator>> animators(SpriteAnimator::Active().begin(), SpriteAnimator::Active().end());
    for (auto& a : animators)
        if (SpriteAnimator* animator = a.Get(); animator && animator->isActiveAndEnabled()) animator->Advance(dt);
    std::vector<Ref<ParticleEffect>> effects(ParticleEffect::Active().begin(), ParticleEffect::Active().end());
    for (auto& e : effects)
        if (ParticleEffect* effect = e.Get(); effect && effect->isActiveAndEnabled()) effect->Simulate(dt);
}

}  // namespace engine
