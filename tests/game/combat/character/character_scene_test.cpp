// The test battle scene headless: the hero from its start-up pool as the player's hero, enemies from
// theirs, the shipped fighter templates and their art, and a screenshot of the scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/assets/template_library.h"
#include "engine/render/render_service.h"
#include "game/data/settings/character_settings.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game::testing {
namespace {

using State = Character::State;

// The foes have no table to be read from, so they are listed by hand: a new foe template is
// checked by the load test only once its name stands here.
const char* const kFoeTemplates[] = {"enemy_brawler", "enemy_archer", "boss_ogre"};

// Every hero of the hero table, then the foes.
std::vector<std::string> FighterTemplates() {
    std::vector<std::string> names;
    // Hero names come from the table's own template references, so a hero added to the table is
    // covered without a change to the tests.
    for (const auto& hero : CharacterSettings::Id()) names.push_back(hero.templateRef.name);
    names.insert(names.end(), std::begin(kFoeTemplates), std::end(kFoeTemplates));
    return names;
}

// Loads each template by name, then walks its forms and asks each form's clip library for the
// clips the states can call for. The ASSERT lines guard the pointers and lists the next lines
// read; the EXPECT lines let one run report several gaps.
TEST(CharacterTemplatesTest, ShippedFightersLoadCleanWithEveryClipAndProbePoint) {
    engine::Engine engine;
    for (const std::string& name : FighterTemplates()) {
        // Reports pile up in one store shared by the whole library, so the count is taken before
        // the load; comparing it afterwards shows whether this template added any.
        const size_t reportsBefore = engine::TemplateLibrary::Instance().Reports().Count();
        engine::GameObject* root = engine::TemplateLibrary::Instance().Get(name);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(engine::TemplateLibrary::Instance().Reports().Count(), reportsBefore) << name;
        const Character* c = root->GetComponent<Character>();
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->animator && c->attackPoint && c->frontPoint && c->backPoint && c->bottomPoint) << name;
        EXPECT_NE(root->GetComponent<engine::Rigidbody>(), nullptr) << name;
        // Without this check a fighter with no forms would pass, since the loop below would have
        // nothing to look at.
        ASSERT_FALSE(c->setting.empty()) << name;
        for (const Character::Setting& form : c->setting) {
            const engine::ClipLibrary* lib = engine::ClipLibraries::Instance().Find(form.animLib);
            ASSERT_NE(lib, nullptr) << form.animLib;
            EXPECT_EQ(form.bonusStatus.size(), 11u) << form.animLib;
            // DIE is taken as the last state: one added after it in the enum would go unchecked.
            // Each state is asked for with all seven numbers and both facings; where two of these
            // give the same clip name, the lookup is merely repeated.
            for (int s = 0; s <= static_cast<int>(State::DIE); ++s)
                for (int n = 1; n <= 7; ++n)
                    for (bool back : {false, true}) {
                        const std::string& clip = Character::ClipOf(static_cast<State>(s), back, n);
                        const engine::SpriteClip* data = lib->Find(clip);
                        ASSERT_NE(data, nullptr) << form.animLib << " " << clip;
                        // Looping and waiting exclude each other: a state that waits for its clip
                        // needs one that comes to an end, and the others need one that repeats.
                        EXPECT_EQ(data->loop, !Character::StateWaits(static_cast<State>(s))) << clip;
                    }
            // A skill strikes at an event frame of its clip, so an acting clip without events
            // would play to its end and do nothing.
            for (const char* acting :
                 {"atk1", "atk7", "fire", "skill1", "ultimate", "transform", "blink", "jump"})
                EXPECT_FALSE(lib->Find(acting)->events.empty()) << form.animLib << " " << acting;
        }
    }
    const Character* hero = engine::TemplateLibrary::Instance().Get("hero_knight")->GetComponent<Character>();
    EXPECT_TRUE(hero->playerMode);
    EXPECT_EQ(hero->setting.size(), 2u);
    for (const char* name : {"enemy_brawler", "enemy_archer"}) {
        const Character* enemy = engine::TemplateLibrary::Instance().Get(name)->GetComponent<Character>();
        EXPECT_EQ(enemy->characterTag, Character::Side::Enemy) << name;
        EXPECT_EQ(enemy->controlMode, Character::ControlSource::AI) << name;
    }
}

TEST(CharacterTemplatesTest, HeroFormsNameTheirSkillsForTheSaveStore) {
    engine::Engine engine;
    const int knight = static_cast<int>(CharacterId::Knight);
    // The arguments are slot, form and hero, all plain integers, so a swapped pair would still
    // compile. Forms count from 0: the 1 below is the knight's second form.
    EXPECT_EQ(GameData::SkillInSlot(static_cast<int>(SkillSlot::Skill1), 0, knight), SkillId::KnightSlash);
    EXPECT_EQ(GameData::SkillInSlot(static_cast<int>(SkillSlot::Ultimate), 1, knight),
              SkillId::KnightJudgement);
    GameData::FormSkills skills;
    EXPECT_FALSE(Character::ReadFormSkills(knight, 2, skills));  // the knight has two forms
    EXPECT_FALSE(Character::ReadFormSkills(99, 0, skills));
}

TEST(CharacterTemplatesTest, EveryHeroFormNamesFourDifferentSkillsOfTheTable) {
    engine::Engine engine;
    // Skills are shared between heroes: a form names any four ids of the skill table, one per slot, and
    // every skill of the table is some hero's.
    std::set<SkillId> named;
    // The counter is both a value of the enum and a row of the table, so the rows must stand in
    // the enum's order and be no fewer than its values.
    for (int hero = 0; hero < static_cast<int>(engine::EnumCount<CharacterId>()); ++hero) {
        SCOPED_TRACE(hero);
        const Character* fighter =
            CharacterSettings::Id()[static_cast<size_t>(hero)].templateRef.Get()->GetComponent<Character>();
        ASSERT_NE(fighter, nullptr);
        EXPECT_TRUE(fighter->playerMode);
        EXPECT_EQ(fighter->characterTag, Character::Side::Alliance);
        for (int form = 0; form < static_cast<int>(fighter->setting.size()); ++form) {
            GameData::FormSkills skills;
            ASSERT_TRUE(Character::ReadFormSkills(hero, form, skills)) << "form " << form;
            const std::set<SkillId> ids{skills.skill1Name, skills.skill2Name, skills.skill3Name,
                                        skills.skillUltimateName};
            // A set drops duplicates, so a form that names one skill in two slots gives 3 here
            // instead of 4.
            EXPECT_EQ(ids.size(), 4u) << "form " << form;
            for (SkillId id : ids)
                EXPECT_LT(static_cast<size_t>(id), engine::EnumCount<SkillId>()) << "form " << form;
            named.insert(ids.begin(), ids.end());
        }
    }
    // The check in the other direction: the loop above shows that the named ids exist, this one
    // that no id of the table is left without a hero.
    for (size_t id = 0; id < engine::EnumCount<SkillId>(); ++id)
        EXPECT_TRUE(named.count(static_cast<SkillId>(id)))
            << engine::EnumName(static_cast<SkillId>(id)) << " is named by no hero form";
}

// Members are initialised in the order they are declared, so the physics and render services are
// in place before the scene loads. Keep `loaded` after them. A failed load is only stored here,
// which is why the tests assert it first.
struct BattleSceneTest : testing_support::TestWorld {
    // The constructor's body runs after the members are initialised, so this sets the direction
    // after the scene has loaded and wins over a value the load may have left. It is static and
    // outlives the test, hence the reset in the destructor.
    BattleSceneTest() { Level::direction = FlipDirection::ToRight; }
    ~BattleSceneTest() override { Level::direction = FlipDirection::None; }

    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    engine::RenderService& window = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    bool loaded = engine.LoadSceneNow("FighterTestBattle");

    static engine::GameObject* Template(const char* name) {
        return engine::TemplateLibrary::Instance().Get(name);
    }
    // Copies start 100 units above the ground, so a test must run fixed steps before it asks about
    // standing, facing or the idle clip.
    static Character& Spawn(const char* name, float x) {
        engine::GameObject* copy = Pool::Spawn(Template(name), nullptr, {x, 100, 0}, 0);
        EXPECT_NE(copy, nullptr) << name;
        return *copy->GetComponent<Character>();
    }
};

TEST_F(BattleSceneTest, HeroFromThePoolStandsFacesIdlesAndWaitsForItsClips) {
    ASSERT_TRUE(loaded);
    ASSERT_EQ(Pool::CountPooled(Template("hero_knight")), 1);  // the scene's start-up pool
    Character& hero = Spawn("hero_knight", -250);
    EXPECT_EQ(Pool::CountPooled(Template("hero_knight")), 0);  // the pooled copy was taken, none grown
    EXPECT_TRUE(hero.isAlive());
    hero.SetPlayer(Character::ControlSource::Manual);
    // At 0.02 s a step this is 1.2 s, enough for the fall and for the idle clip to start.
    engine.RunFixedSteps(60);

    EXPECT_TRUE(hero.isGrounded);
    EXPECT_NEAR(hero.transform().position().y, 0, 3);
    EXPECT_EQ(hero.direction, 1);  // the stage grows to the right: the hero faces right
    EXPECT_EQ(hero.animator->transform().localScale().x, 1);
    EXPECT_EQ(hero.gameObject().layer(), "Player");
    EXPECT_EQ(hero.gameObject().tag(), "Alliance");
    EXPECT_EQ(hero.state, State::IDLE);
    EXPECT_EQ(hero.animator->CurrentClip(), "idle");

    // Three frames at 12 fps last 0.25 s, or 12.5 steps. The first check comes after 5 steps (0.1
    // s), while the clip still plays, and the second after 20 steps (0.4 s), when it is over.
    hero.chState(State::BLOCK);  // three frames at 12 fps
    ASSERT_TRUE(hero.animationWait);
    // An unforced change is refused while a waiting clip plays.
    hero.chState(State::MOVE);
    engine.RunFixedSteps(5);  // the manual step asks for IDLE every step, unforced
    EXPECT_EQ(hero.state, State::BLOCK);
    EXPECT_EQ(hero.animator->CurrentClip(), "block");
    engine.RunFixedSteps(15);
    EXPECT_FALSE(hero.animationWait);
    EXPECT_EQ(hero.state, State::IDLE);
    EXPECT_EQ(hero.animator->CurrentClip(), "idle");
}

TEST_F(BattleSceneTest, EnemiesFromThePoolFightForTheOtherSide) {
    ASSERT_TRUE(loaded);
    Character& hero = Spawn("hero_knight", -250);
    hero.SetPlayer(Character::ControlSource::Manual);
    // Both foes stand to the right of the hero at -250, so the direction of -1 checked below has
    // them looking towards him.
    Character& brawler = Spawn("enemy_brawler", 150);
    Character& archer = Spawn("enemy_archer", 380);
    engine.RunFixedSteps(60);
    for (Character* enemy : {&brawler, &archer}) {
        EXPECT_EQ(enemy->gameObject().tag(), "Enemy");
        EXPECT_EQ(enemy->targetTag, "Alliance");
        EXPECT_EQ(enemy->gameObject().layer(), "Characters");
        EXPECT_EQ(enemy->direction, -1);
        EXPECT_TRUE(enemy->isGrounded);
        EXPECT_EQ(enemy->animator->CurrentClip(), "idle");
    }

    // Whole frames are run instead of fixed steps, as the screenshot is taken from the render
    // side.
    engine.RunFrames(2);
    const char* env = std::getenv("FIGHTER_SCREENSHOT");
    // The variable lets a caller choose where the picture is kept; without it the picture goes to
    // a temporary path.
    const std::filesystem::path shot = env ? env : testing_support::TempPath("fighter_test_battle.png");
    ASSERT_TRUE(window.SaveScreenshot(shot.string()));
    // The size only rules out an empty or cut-off file. What the picture shows is not judged.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
}  // namespace game::testing
