// Every skill of the table used in the headless fight: the knight takes it into its first slot and
// uses it against the shipped enemies. Each kind leaves what it makes on the stage (its hit object, its
// allies, its buff, the next form), and nothing it names is missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/atlas_needs.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "fight_scene.h"
#include "game/combat/fire.h"
#include "game/data/settings/skill_settings.h"
#include "screenshots.h"
#include "test_world.h"

namespace game::testing {
namespace {

using State = Character::State;
using testing_support::FightScene;

constexpr int kMaxSkillSteps = 10 * 50;  // ten seconds of game time for the longest skill
constexpr int kStepsBeforeShot = 6;      // the shot has left the hand, the ally has arrived

struct SkillBattleTest : testing_support::TestWorld, ::testing::WithParamInterface<int> {
    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    engine::RenderService& window = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    FightScene fight;
};

// Whether no skill before this one names the same hit object or ally: the first to show each gets a
// screenshot, for a person to look at.
bool FirstToShowItsLook(size_t id) {
    const auto& skills = SkillSettings::Id();
    const auto look = [](const SkillSettings::SkillDic& s) {
        return s.templateRef.name + s.summonTemplate.name;
    };
    if (look(skills[id]).empty()) return false;
    for (size_t other = 0; other < id; ++other)
        if (look(skills[other]) == look(skills[id])) return false;
    return true;
}

// Live copies of a hit object template on the stage (the copies carry their template's name).
int HitObjectsOf(const engine::Scene& scene, const std::string& name) {
    int count = 0;
    for (const Fire* fire : scene.FindObjectsOfType<Fire>())
        count += fire->gameObject().activeInHierarchy() && fire->gameObject().name() == name ? 1 : 0;
    return count;
}

// What the running skill left on the stage at any step while it ran.
struct Made {
    bool hitObject = false;
    bool buff = false;
    size_t allies = 0;
    int form = 0;
};

TEST_P(SkillBattleTest, TheKnightUsesTheSkillAndFindsAllItNames) {
    const auto id = static_cast<SkillId>(GetParam());
    const SkillSettings::SkillDic& skill = SkillSettings::Id().at(static_cast<size_t>(id));
    SCOPED_TRACE(skill.name);
    engine::LogCapture log;
    ASSERT_TRUE(fight.Start(engine, 20270104 + static_cast<uint32_t>(GetParam())));
    Character& hero = *fight.hero;
    hero.controlMode = Character::ControlSource::Manual;  // only this test's call acts
    hero.CurrentSetting().skill1Name = id;
    // What a loading screen decodes for a hero who has the skill: the art of its hit object and allies.
    engine::AtlasNames brought;
    for (const engine::TemplateRef* ref : {&skill.templateRef, &skill.summonTemplate})
        if (ref->IsSet()) engine::CollectAtlasesOfTemplate(ref->name, brought);
    for (const std::string& atlas : brought) window.PrepareAtlas(atlas);
    engine.RunFixedSteps(10);  // the fighters land and face each other
    hero.sp = hero.maxSp;
    hero.hp = hero.maxHp / 2;  // so that a healing buff shows
    const int hpBefore = hero.hp;

    hero.Skill1();
    EXPECT_NE(hero.skillState, State::IDLE) << "the skill did not start";
    Made made;
    int shotIn = FirstToShowItsLook(static_cast<size_t>(GetParam())) ? kStepsBeforeShot : -1;
    for (int step = 0; step < kMaxSkillSteps && hero.skillState != State::IDLE; ++step) {
        engine.RunFixedSteps(1);
        if (shotIn > 0 && (made.hitObject || made.allies > 0) && --shotIn == 0)
            test_support::SaveScreenshot(window, "skill_" + std::string(engine::EnumName(id)));
        made.hitObject = made.hitObject || HitObjectsOf(engine.scene(), skill.templateRef.name) > 0;
        // A lasting buff runs on the hero; a healing one heals at once.
        made.buff = made.buff || hero.getBuffIndex(skill.buff) >= 0 || hero.hp > hpBefore;
        made.allies = std::max(made.allies, hero.summoned.size());
        made.form = std::max(made.form, hero.mode);
    }
    EXPECT_EQ(hero.skillState, State::IDLE) << "the skill never ended";
    switch (skill.type) {
        case SkillType::Buff:
            EXPECT_TRUE(made.buff);
            break;
        case SkillType::Summon:
            EXPECT_GE(made.allies, 1u);
            for (const auto& ally : hero.summoned)
                if (ally) {
                    EXPECT_EQ(ally->characterTag, hero.characterTag);
                }
            break;
        case SkillType::TransformMode:
            EXPECT_EQ(made.form, 1);
            break;
        default:
            EXPECT_TRUE(made.hitObject) << skill.templateRef.name;
            break;
    }
    engine.RunFixedSteps(2 * 50);  // the hits land and their effects play out
    // The fight scene has no battle HUD and no save behind its hero; every other line is a fault.
    for (const std::string& line : log.Lines()) {
        if (line.find("no battle HUD in this scene") != std::string::npos ||
            line.find("hero record 0 is outside its table of 0") != std::string::npos)
            continue;
        ADD_FAILURE() << line;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySkill, SkillBattleTest,
                         ::testing::Range(0, static_cast<int>(engine::EnumCount<SkillId>())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(engine::EnumName(static_cast<SkillId>(info.param)));
                         });

}  // namespace
}  // namespace game::testing
