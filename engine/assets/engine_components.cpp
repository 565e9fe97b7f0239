/*
 * Fills the component registry that ObjectTree::Read asks when it turns the "type" string of a
 * JSON component into an object.
 */
#include "engine/assets/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component_type.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_toggle.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

// Call this before reading objects that use these types: a type the registry cannot create is
// reported as unknown and its component is left out, while the rest of the object still loads. A
// new engine component needs its line here.
void RegisterEngineComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Transform>();
    r.Register<Camera>();
    r.Register<UiItem>();
    r.Register<UiToggle>();
    r.Register<UiToggleGroup>();
    r.Register<UiProgressBar>();
    r.Register<UiScrollArea>();
    r.Register<UiAnimation>();
    r.Register<Rigidbody>();
    r.Register<BoxCollider>();
    r.Register<CircleCollider>();
    r.Register<SpriteRenderer>();
    r.Register<SpriteAnimator>();
    r.Register<TextMesh>();
    r.Register<ParticleEffect>();
    r.Register<Animator>();
    r.Register<AudioSource>();
    // Each engine folder adds its component types here.
}

}  // namespace engine
