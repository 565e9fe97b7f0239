// The shipped fighters' effects: every effect field names an object of the fighter's own tree, and the
// art and sounds those effects use were generated.
#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/character/character.h"

namespace game::testing {
namespace {

const char* const kFighterTemplates[] = {"hero_knight",   "hero_archer",  "hero_monk",
                                         "hero_ninja",    "hero_mage",    "hero_berserker",
                                         "enemy_brawler", "enemy_archer", "boss_ogre"};

bool InTree(const engine::GameObject& root, const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// A particle effect that is set, lives in the fighter and draws a sprite that exists.
void ExpectParticleEffect(const engine::GameObject& root, const engine::Ref<engine::ParticleEffect>& effect,
                          const char* field) {
    SCOPED_TRACE(field);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(InTree(root, effect->gameObject()));
    EXPECT_FALSE(effect->playOnEnable);
    EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(effect->sprite, effect->atlas)) << effect->sprite;
}

// The aura: a hidden object of the fighter that animates a clip of a generated library.
void ExpectAura(const engine::GameObject& root, const engine::Ref<engine::GameObject>& aura) {
    ASSERT_TRUE(aura);
    EXPECT_TRUE(InTree(root, *aura));
    EXPECT_FALSE(aura->activeSelf());
    const auto* renderer = aura->GetComponent<engine::SpriteRenderer>();
    const auto* animator = aura->GetComponent<engine::SpriteAnimator>();
    ASSERT_TRUE(renderer && animator);
    EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(renderer->sprite, renderer->atlas))
        << renderer->sprite;
    const engine::ClipLibrary* lib = engine::ClipLibraries::Instance().Find(animator->library);
    ASSERT_NE(lib, nullptr) << animator->library;
    const engine::SpriteClip* clip = lib->Find(animator->clip);
    ASSERT_NE(clip, nullptr) << animator->clip;
    EXPECT_TRUE(clip->loop);
    for (const std::string& frame : clip->frames)
        EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(frame, lib->atlas)) << frame;
}

TEST(CharacterEffectsTest, EveryFighterEffectFieldNamesItsOwnEffectWithGeneratedArt) {
    engine::Engine engine;
    for (const char* name : kFighterTemplates) {
        SCOPED_TRACE(name);
        const size_t reportsBefore = engine::LoadReport::TotalCount();
        engine::LogCapture log;
        const engine::GameObject* root = engine::TemplateLibrary::Instance().Get(name);
        ASSERT_NE(root, nullptr);
        const Character* c = root->GetComponent<Character>();
        ASSERT_NE(c, nullptr);
        ExpectParticleEffect(*root, c->knockedbackEffect, "knockedbackEffect");
        ExpectParticleEffect(*root, c->stunEffect, "stunEffect");
        ExpectParticleEffect(*root, c->reviveEffect, "reviveEffect");
        ExpectParticleEffect(*root, c->transformBackEffect, "transformBackEffect");
        for (size_t form = 0; form < c->setting.size(); ++form) {
            SCOPED_TRACE(c->setting[form].animLib);
            const Character::Setting& s = c->setting[form];
            ExpectParticleEffect(*root, s.dashEffect, "dashEffect");
            ExpectParticleEffect(*root, s.escapeEffect, "escapeEffect");
            // A form that turns into another plays the transformation; a form reached by one shows an aura.
            if (form + 1 < c->setting.size())
                ExpectParticleEffect(*root, s.transformEffect, "transformEffect");
            if (form > 0) ExpectAura(*root, s.effect);
        }
        for (const std::string& sound : {c->blinkSound, c->dashSound}) {
            ASSERT_FALSE(sound.empty());
            EXPECT_NE(engine::AudioClipCache::Instance().Get(sound), nullptr) << sound;
        }
        EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
        EXPECT_FALSE(log.Contains("no sprite")) << "missing art";
    }
}

}  // namespace
}  // namespace game::testing
