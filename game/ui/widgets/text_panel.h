#pragma once
// TextPanel: a box of the battle screen with a title, a main text, an icon and a particle effect, that
// slides in and out with its UI animation. Levels, the tutorial and the heroes write into it and show
// or hide it; every part may be absent, and an absent part's operation does nothing.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"

namespace game {

class TextPanel : public engine::Behaviour<TextPanel> {
  public:
    static constexpr std::string_view kTypeName = "TextPanel";
    template <class V>
    void Fields(V& v) {
        v("animation", animation);
        v("titleText", titleText);
        v("mainText", mainText);
        v("icon", icon);
        v("effect", effect);
    }

    engine::Ref<engine::UiAnimation> animation;  // the box's show and hide animation
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> mainText;
    engine::Ref<engine::SpriteRenderer> icon;  // set in data only
    engine::Ref<engine::ParticleEffect> effect;
    bool isShown = false;  // the box was last shown rather than hidden

    void SetText(const std::string& text);
    void SetTitle(const std::string& text);
    // Plays the show animation when the box is hidden, or always when forced.
    void Show(bool force);
    // Plays the hide animation when the box is shown.
    void Hide();
    void PlayEffect();
};

}  // namespace game
