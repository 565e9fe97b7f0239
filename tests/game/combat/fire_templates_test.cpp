// The shipped hit object templates: every blow, shot and special shot that a shipped fighter form names
// loads cleanly as a weightless trigger with a Fire, shows a generated effect clip, names the three hit
// effects and the popup, and every sound the forms and fighters name for blows, shots and reactions is
// a shipped clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_animator.h"
#include "game/combat/character/character.h"
#include "game/combat/exp.h"
#include "game/combat/fire.h"
#include "game/data/settings/character_settings.h"
#include "game/ui/widgets/popup.h"

namespace game {
namespace {

const char* const kFoes[] = {"enemy_brawler", "enemy_archer", "boss_ogre"};

// Every hero of the hero table, then the foes.
std::vector<std::string> Fighters() {
    std::vector<std::string> names;
    for (const auto& hero : CharacterSettings::Id()) names.push_back(hero.templateRef.name);
    names.insert(names.end(), std::begin(kFoes), std::end(kFoes));
    return names;
}

void ExpectHitObject(const engine::TemplateRef& ref) {
    SCOPED_TRACE(ref.name);
    auto& library = engine::TemplateLibrary::Instance();
    const size_t reportsBefore = library.Reports().Count();
    const engine::GameObject* root = ref.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(library.Reports().Count(), reportsBefore);
    const Fire* fire = root->GetComponent<Fire>();
    ASSERT_NE(fire, nullptr);
    const auto* collider = root->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    const auto* body = root->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType::Dynamic);  // shots of both sides meet in a clash
    EXPECT_EQ(body->gravityScale(), 0);
    ASSERT_TRUE(fire->animator);
    const engine::ClipLibrary* clips = engine::ClipLibraries::Instance().Find(fire->animator->library);
    ASSERT_NE(clips, nullptr);
    EXPECT_NE(clips->Find(fire->animator->clip), nullptr) << fire->animator->clip;
    for (const engine::TemplateRef* effect : {&fire->hitExp, &fire->criticalExp, &fire->superCriticalExp}) {
        const engine::GameObject* exp = effect->Get();
        ASSERT_NE(exp, nullptr) << effect->name;
        EXPECT_NE(exp->GetComponent<Exp>(), nullptr) << effect->name;
    }
    const engine::GameObject* popup = fire->damagePopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponent<Popup>(), nullptr);
    EXPECT_GE(fire->hitValues.damageHit, 1);
    EXPECT_GT(fire->duration, 0);
}

void ExpectSound(const std::string& name) {
    EXPECT_NE(engine::AudioClipCache::Instance().Get(name), nullptr) << name;
}

TEST(FireTemplatesTest, EveryFighterFormNamesHitObjectsAndSoundsThatShip) {
    engine::Engine engine;
    for (const std::string& name : Fighters()) {
        SCOPED_TRACE(name);
        const engine::GameObject* root = engine::TemplateLibrary::Instance().Get(name);
        ASSERT_NE(root, nullptr);
        const Character* fighter = root->GetComponent<Character>();
        ASSERT_NE(fighter, nullptr);
        for (const std::string* sound : {&fighter->blockSound, &fighter->dodgeSound, &fighter->dieSound})
            ExpectSound(*sound);
        for (const Character::Setting& form : fighter->setting) {
            for (const engine::TemplateRef* ref :
                 {&form.attackTemplate, &form.attackComboTemplate, &form.attackComboFinalTemplate,
                  &form.fireTemplate, &form.fireSpecialTemplate})
                ExpectHitObject(*ref);
            for (const std::string* sound :
                 {&form.attackSound, &form.attackComboSound, &form.attackComboFinalSound, &form.fireSound,
                  &form.fireSpecialSound})
                ExpectSound(*sound);
        }
    }
}

TEST(FireTemplatesTest, ThePiercingShotAndTheClashObjectShip) {
    engine::Engine engine;
    const Fire* pierce = engine::TemplateLibrary::Instance().Get("fire_pierce")->GetComponent<Fire>();
    EXPECT_TRUE(pierce->isPierceAttack);
    const Fire* clash = engine::TemplateLibrary::Instance().Get("fire_clash")->GetComponent<Fire>();
    const Fire* arrow = engine::TemplateLibrary::Instance().Get("fire_arrow")->GetComponent<Fire>();
    EXPECT_GT(clash->attackLevel, arrow->attackLevel);  // it removes ordinary shots and flies on
}

}  // namespace
}  // namespace game
