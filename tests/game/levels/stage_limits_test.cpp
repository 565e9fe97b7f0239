// The shipped stage records as the battles read them: every time limit fits the battle timer's
// minutes and seconds, and the daily battle's and the tournament's rivals are templates the game has,
// pooled by their scenes before the fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/runtime/engine_services.h"
#include "game/data/game_modes.h"
#include "game/data/settings/level_settings.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game {
namespace {

// Every playable stage record of every mode, named for the messages.
std::vector<std::pair<std::string, const LevelSettings::SubStage*>> EveryStage() {
    std::vector<std::pair<std::string, const LevelSettings::SubStage*>> stages;
    for (GameMode mode : {GameMode::StoryMode, GameMode::ChallengeMode}) {
        // The list keeps pointers into this table, so it is bound by reference; a copy would die
        // at the end of the pass and leave them dangling.
        const auto& table = ModeRowOf(mode).mainStages();
        // Both loops start at 1 and pass over slot 0, so the indexes double as the printed
        // numbers: s = 1, sub = 2 is named "1-2".
        for (size_t s = 1; s < table.size(); ++s)
            for (size_t sub = 1; sub < table[s].subStage.size(); ++sub)
                stages.emplace_back(std::string(ModeRowOf(mode).logName) + " " + std::to_string(s) + "-" +
                                        std::to_string(sub),
                                    &table[s].subStage[sub]);
    }
    stages.emplace_back("daily battle", &LevelSettings::DailyBattleStage());
    stages.emplace_back("tournament", &LevelSettings::TournamentStage());
    for (const LevelSettings::CustomStage& special : LevelSettings::SpecialStage())
        stages.emplace_back("special " + special.name, &special.stage);
    return stages;
}

TEST(StageLimitsTest, EveryTimeLimitIsUnderAnHourSoTheTimerShowsItInMinutesAndSeconds) {
    const auto stages = EveryStage();
    // The two single stages alone give a size of 2, so at least three more records must come from
    // the tables; otherwise the loop below could pass having checked almost nothing.
    ASSERT_GT(stages.size(), 4u);
    for (const auto& [name, stage] : stages) {
        EXPECT_GE(stage->duration, 0) << name;
        // 3599 seconds is 59:59, while 3600 would need a 60th minute; zero is accepted by the
        // check above.
        EXPECT_LT(stage->duration, 3600) << name;
    }
}

class DuelRivalsTest : public testing_support::TestWorld {};

TEST_F(DuelRivalsTest, TheRivalsAreShippedTemplatesPooledByTheirScenes) {
    InstallServices();
    struct Case {
        GameMode mode;
        const std::vector<engine::TemplateRef>& rivals;
    };
    for (const Case& k : {Case{GameMode::DailyBattleMode, LevelSettings::DailyBattleEnemy()},
                          Case{GameMode::TournamentMode, LevelSettings::TournamentEnemy()}}) {
        const std::string scene(ModeRowOf(k.mode).battleScene);
        SCOPED_TRACE(scene);
        // With no rivals the last loop would check nothing and still pass.
        ASSERT_FALSE(k.rivals.empty());
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        const Pool* pool = engine.scene().FindObjectOfType<Pool>(true);
        ASSERT_NE(pool, nullptr);
        // Names are gathered in a set, so a template pooled twice counts once.
        std::set<std::string> pooled;
        for (const auto& entry : pool->enemyPools) pooled.insert(entry.template_.name);
        for (const engine::TemplateRef& rival : k.rivals) {
            // A rival must pass both checks, known to the library and pooled in this scene; EXPECT
            // lets the loop go on and report every rival that fails.
            EXPECT_NE(engine::TemplateLibrary::Instance().Get(rival.name), nullptr) << rival.name;
            EXPECT_TRUE(pooled.count(rival.name)) << rival.name << " is pooled";
        }
    }
}

}  // namespace
}  // namespace game
