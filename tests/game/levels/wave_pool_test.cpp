// The battle of a sub-stage fills the pool before play: each foe with as many copies as one wave
// brings, and the scene's battle pools grown when a wave brings more foes than the scene was made for,
// so a large wave is fought without copying anything; the allies the hero's skills call wait there too.
#include <gtest/gtest.h>

#include "engine/core/template_ref.h"
#include "game/data/game_data.h"
#include "game/pool/pool.h"
#include "level_fixture.h"

namespace game::testing {
namespace {

struct WavePoolTest : LevelWorld {
    static LevelSettings::Wave Of(std::initializer_list<const char*> foes) {
        LevelSettings::Wave wave;
        for (const char* foe : foes) wave.enemy.emplace_back(engine::TemplateRef{foe});
        return wave;
    }
    static engine::GameObject* Template(const char* name) { return engine::TemplateRef{name}.Get(); }
    // A scene pool made for two foes, with four popups, filled when it wakes as a scene file's is.
    void AddScenePool() {
        engine::GameObject& holder = engine.scene().CreateObject("Pool");
        holder.SetActive(false);
        Pool& pool = holder.AddComponent<Pool>();
        pool.enemyPools = {{2, engine::TemplateRef{"enemy_brawler"}}};
        pool.effectPools = {{4, engine::TemplateRef{"popup"}}};
        holder.SetActive(true);
    }
    // The popups waiting once a battle whose one wave brings `foes` brawlers is set up.
    int PopupsAfterSetUp(int foes) {
        LevelSettings::SubStage sub = TwoWaves();
        sub.wave = {Brawlers(0), Brawlers(foes), Brawlers(1)};
        AddScenePool();
        Play(sub);
        return Pool::CountPooled(Template("popup"));
    }
};

TEST_F(WavePoolTest, EachFoeWaitsInThePoolAsOftenAsItsLargestWaveBringsIt) {
    LevelSettings::SubStage sub = TwoWaves();
    sub.wave = {Of({}), Of({"enemy_brawler", "enemy_archer", "enemy_brawler"}),
                Of({"enemy_brawler", "enemy_brawler", "enemy_brawler", "enemy_brawler"}),
                Of({"enemy_archer"})};
    Level_Story& level = Play(sub);
    EXPECT_EQ(Pool::CountPooled(Template("enemy_brawler")), 4);
    EXPECT_EQ(Pool::CountPooled(Template("enemy_archer")), 1);
    // The largest wave comes out of the pool: no copy beyond the four.
    level.wave = 2;
    RunSeconds(MainStageLevel::kFirstSpawnDelay + 4 * sub.wave[2].maxNextSpwanTime + 0.1f);
    EXPECT_EQ(EnemiesOut(), 4);
    EXPECT_EQ(Pool::CountSpawned(Template("enemy_brawler")), 4);
    EXPECT_EQ(Pool::CountPooled(Template("enemy_brawler")), 0);
}

TEST_F(WavePoolTest, TheScenesBattlePoolsStayAsMadeForAWaveTheSceneWasMadeFor) {
    EXPECT_EQ(PopupsAfterSetUp(2), 4);
}

TEST_F(WavePoolTest, TheScenesBattlePoolsGrowInStepWithALargerWave) {
    EXPECT_GE(PopupsAfterSetUp(4), 4 * 4 / 2) << "at least in step with the crowd";
}

TEST_F(WavePoolTest, TheHerosSummonsWaitInThePoolAsManyAsOneCallOfTheStrongestLevelBrings) {
    struct Case {
        CharacterId hero;
        const char* summon;
        int waiting;
    };
    // The assassin calls three shadows at its top level (two at the first) in its first form, and a
    // clone in its second; the ninja's clone is its third skill; the knight calls no one.
    const Case cases[] = {{CharacterId::Assassin, "summon_shadow", 3},
                          {CharacterId::Assassin, "summon_clone", 1},
                          {CharacterId::Ninja, "summon_clone", 1},
                          {CharacterId::Knight, "summon_squire", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.hero)) + " " + c.summon);
        engine.NewScene("LevelTest");
        InstallStage(TwoWaves());
        GameData::playerCharacter = static_cast<int>(c.hero);
        BuildScene();
        MakeLevel<Level_Story>();
        Begin();
        EXPECT_EQ(Pool::CountPooled(Template(c.summon)), c.waiting);
        EXPECT_EQ(Pool::CountSpawned(Template(c.summon)), 0);
    }
}

}  // namespace
}  // namespace game::testing
