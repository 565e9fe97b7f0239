/*
 * Adds the drawing component types to the shared component registry, one call per concrete type;
 * their common base RenderComponent is left out, since its protected constructors keep it from
 * being created by itself.
 */
#include "engine/render/register.h"

#include "engine/core/component_type.h"
#include "engine/render/camera.h"
#include "engine/render/fill_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tiled_sprite.h"

namespace engine {

void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Camera>();
    r.Register<SortingGroup>();
    r.Register<SpriteRenderer>();
    r.Register<FillRenderer>();
    r.Register<SpriteAnimator>();
    r.Register<TextMesh>();
    r.Register<TiledSprite>();
    r.Register<ParticleEffect>();
    // Animator has no header of its own here: particle_effect.h declares it, beside
    // ParticleEffect.
    r.Register<Animator>();
}

}  // namespace engine
