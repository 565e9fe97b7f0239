#include "engine/render/animation_service.h"

#include "engine/core/game_object.h"

#include "engine/render/particle_effect.h"
#include "engine/render/sprite_animator.h"

namespace engine {

namespace {
// isActiveAndEnabled for a listed member, which has its object (only an attached component is enabled):
// written out here so the walk makes no call for it.
bool Live(const Component& c) {
    const GameObject& o = c.gameObject();
    return c.enabled() && !c.IsDestroying() && o.activeInHierarchy() && !o.IsDestroying();
}
}  // namespace

void AnimationService::Animate(float dt) {
    // The areas' rectangles as the step starts: none in a battle, so no animator asks anything.
    const bool clips = clips_.Take();
    // Callbacks may enable, disable or create animators: the lists' walks allow it.
    SpriteAnimator::Active().Walk([this, clips, dt](SpriteAnimator& a) {
        if (Live(a) && !(clips && a.ClippedAway(clips_))) a.Advance(dt);
    });
    ParticleEffect::Active().Walk([dt](ParticleEffect& e) {
        if (Live(e)) e.Simulate(dt);
    });
}

}  // namespace engine
