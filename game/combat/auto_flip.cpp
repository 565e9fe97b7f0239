/*
 * Sets facing through local scale, where an x of exactly 1 means facing right.
 */
#include "game/combat/auto_flip.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace game {

void ApplyFlip(engine::Transform& own, const engine::Transform* target, bool invert) {
    if (!target) return;
    // Inverting tests x alone: 1 gives -1, anything else, even 2, gives 1, and y and z become 1.
    if (!invert)
        own.SetLocalScale(target->localScale());
    else
        own.SetLocalScale(target->localScale().x == 1 ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
}

void AutoFlip_LengthScale::Awake() {
    particleRenderer = engine::Ref<engine::ParticleEffect>(GetComponent<engine::ParticleEffect>());
}

void AutoFlip_LengthScale::OnEnable() {
    engine::ParticleEffect* effect = particleRenderer.Get();
    const engine::Transform* facing = target.Get();
    if (!effect || !facing || effect->renderMode != engine::ParticleRenderMode::Stretch) return;
    // The sign is dropped first, so re-enabling a copy left at -2 cannot flip it twice.
    const float length = std::fabs(effect->lengthScale);
    effect->lengthScale = facing->localScale().x == 1 ? length : -length;
}

}  // namespace game
