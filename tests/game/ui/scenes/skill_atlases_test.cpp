// A battle's loading screen also decodes what the hero's skills bring on stage: an ally called up by a
// skill is drawn from its own atlas, which the hero's template does not name.
#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/ui/scenes/scene_atlases.h"
#include "test_world.h"

namespace game::testing {
namespace {

struct SkillAtlasesTest : testing_support::TestWorld {};

// Walks hero, form, skill slot and ally sprite in turn, and looks up each atlas name found in the
// set computed for that hero's battle.
TEST_F(SkillAtlasesTest, ABattleNeedsTheAtlasOfEveryAllyItsHeroCanSummon) {
    GameData::Load();
    GameData::gameMode = GameMode::StoryMode;
    GameData::playStage = 1;
    GameData::playSubStage = 1;
    const auto& heroes = CharacterSettings::Id();
    int summoners = 0;
    for (size_t hero = 0; hero < heroes.size(); ++hero) {
        const engine::GameObject* figure = heroes[hero].templateRef.Get();
        // A template that doesn't resolve leaves this null too, so the one assertion below covers
        // both a missing template and a missing Character.
        const Character* fighter = figure ? figure->GetComponent<Character>() : nullptr;
        ASSERT_NE(fighter, nullptr) << heroes[hero].name;
        // The scene name is the only argument of AtlasesOfScene, so the hero has to be selected in
        // GameData before the call.
        GameData::playerCharacter = static_cast<int>(hero);
        const engine::AtlasNames battle = AtlasesOfScene("BattleStoryMode");
        for (const Character::Setting& form : fighter->setting)
            for (SkillId id : {form.skill1Name, form.skill2Name, form.skill3Name, form.skillUltimateName}) {
                // The id doubles as the index into the settings; at() throws if it is out of
                // range, and a negative id converts to a huge size_t.
                const SkillSettings::SkillDic& skill = SkillSettings::Id().at(static_cast<size_t>(id));
                if (skill.type != SkillType::Summon) continue;
                ++summoners;
                const engine::GameObject* ally = skill.summonTemplate.Get();
                // Fatal because ally is dereferenced next, whereas a missing atlas below only
                // records a failure and the walk goes on.
                ASSERT_NE(ally, nullptr) << skill.name;
                for (const auto* look : ally->GetComponentsInChildren<engine::SpriteRenderer>(true))
                    if (!look->atlas.empty()) {
                        EXPECT_EQ(battle.count(look->atlas), 1u)
                            << heroes[hero].name << " calls " << skill.name << ", drawn from " << look->atlas;
                    }
            }
    }
    // With zero summon skills the loops would compare nothing and the test would pass emptily.
    EXPECT_GT(summoners, 0) << "no hero summons an ally";
}

}  // namespace
}  // namespace game::testing
