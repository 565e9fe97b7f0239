// Story stage 1-1 replayed: the same seed and the same input script give the same battle, physics step by
// physics step, down to every fighter's position, health, spirit and state.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/runtime/engine_services.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/levels/level.h"
#include "game/levels/main_stage_level.h"
#include "game/ui/hud/panel.h"

namespace game {
namespace {

// FNV-1a over the bits of every fighter's position, hp, sp and state: the hero, then the enemies in their
// parent's order.
uint64_t FightersChecksum() {
    uint64_t sum = 14695981039346656037ull;
    auto mix = [&sum](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            sum ^= (value >> (8 * i)) & 0xFF;
            sum *= 1099511628211ull;
        }
    };
    auto add = [&mix](const Character& c) {
        const engine::Vec3 at = c.transform().position();
        mix(std::bit_cast<uint32_t>(at.x));
        mix(std::bit_cast<uint32_t>(at.y));
        mix(static_cast<uint32_t>(c.hp));
        mix(static_cast<uint32_t>(c.sp));
        mix(static_cast<uint32_t>(c.state));
        mix(c.gameObject().activeInHierarchy() ? 1u : 0u);
    };
    if (const Character* hero = Level::Player()) add(*hero);
    if (engine::Transform* enemies = Level::EnemyParent())
        for (const engine::Transform* child : enemies->children())
            if (const auto* enemy = child->gameObject().GetComponent<Character>()) add(*enemy);
    return sum;
}

// Takes the fighters' checksum at every physics step.
class ChecksumRecorder : public engine::Behaviour<ChecksumRecorder> {
  public:
    static constexpr std::string_view kTypeName = "ChecksumRecorder";
    template <class V>
    void Fields(V&) {}
    void FixedUpdate() override { sums.push_back(FightersChecksum()); }
    std::vector<uint64_t> sums;
};

// The player's script: play (the button's pixel), walk right to the first enemies, then over and over step
// on towards them and strike seven times, with a jump, a guard and a longer walk on between. It keeps
// landing blows wherever the fighters stand, so it fights on any CPU, whose last bits of a float may place
// them otherwise.
std::string PlayerScript(engine::Vec2 play, int frames) {
    auto press = [](int frame, const char* key, int held) {
        return fmt::format("{{\"frame\": {}, \"keyDown\": \"{}\"}}\n{{\"frame\": {}, \"keyUp\": \"{}\"}}\n",
                           frame, key, frame + held, key);
    };
    std::string script = fmt::format(
        "{{\"frame\": 30, \"down\": [{}, {}]}}\n{{\"frame\": 33, \"up\": true}}\n", play.x, play.y);
    script += press(60, "D", 110);
    for (int cycle = 180; cycle < frames; cycle += 96) {
        script += press(cycle, "D", 12);
        for (int strike = cycle + 12; strike < cycle + 96; strike += 12) script += press(strike, "J", 6);
    }
    script += press(500, "W", 4) + press(700, "K", 60) + press(900, "D", 100);
    return script;
}

struct BattleRun {
    std::vector<uint64_t> sums;
    Level::State state = Level::State::None;
    int wave = 0, enemyKill = 0;          // where the battle got to
    int heroHpLost = 0, enemyHpLost = 0;  // the blows that landed on the fighters still there
};

// The health the fighters have lost so far: the hero's, and that of every enemy still there.
void AddHpLost(BattleRun& run) {
    if (const Character* hero = Level::Player()) run.heroHpLost = hero->maxHp - hero->hp;
    if (engine::Transform* enemies = Level::EnemyParent())
        for (const engine::Transform* child : enemies->children())
            if (const auto* enemy = child->gameObject().GetComponent<Character>())
                run.enemyHpLost += enemy->maxHp - enemy->hp;
}

// Plays story stage 1-1 from its scene with the seed and the player's script, headless.
BattleRun PlayStoryOneOne(uint32_t seed, int frames) {
    engine::KeyValueStore::Instance().Reset();
    testing::ResetGameData();
    BattleRun run;
    {
        engine::Engine engine;
        engine::InstallEngineServices(engine, {.headless = true});
        GameData::Load();
        GameData::gameMode = GameMode::StoryMode;
        GameData::playStage = GameData::playSubStage = 1;
        engine::Random::Instance().Seed(seed);
        if (!engine.LoadSceneNow("BattleStoryMode")) return run;
        auto& recorder = engine.scene().CreateObject("Checksums").AddComponent<ChecksumRecorder>();
        engine.RunFrames(2);
        const engine::Transform* play = Panel::Get()->transform().Find("StartDialog/Buttons/Play");
        if (!play) return run;
        const engine::Vec3 at = play->position();
        engine.GetService<engine::Input>()->PlayScript(
            engine::InputScript::Parse(PlayerScript({at.x + 640, 360 - at.y}, frames), "player script"));
        engine.RunFrames(frames);
        run.sums = recorder.sums;
        run.state = Level::state;
        if (const auto* level = dynamic_cast<const MainStageLevel*>(Level::Get()))
            run.wave = level->wave, run.enemyKill = level->enemyKill;
        AddHpLost(run);
    }
    Level::state = Level::State::None;
    testing::ResetGameData();
    engine::KeyValueStore::Instance().Reset();
    return run;
}

// Prints the run's checksums, to compare builds (Debug against Release, one CPU against another): their
// count and a digest of them all, and with BRAWL_PRINT_CHECKSUMS=1 set, every step's.
void PrintChecksums(const BattleRun& run) {
    uint64_t digest = 14695981039346656037ull;
    for (uint64_t sum : run.sums) digest = (digest ^ sum) * 1099511628211ull;
    std::printf(
        "stage 1-1, seed 5: %zu steps, checksum digest %016llx; wave %d, %d kills, hp lost by the "
        "hero %d, by the enemies left %d\n",
        run.sums.size(), static_cast<unsigned long long>(digest), run.wave, run.enemyKill, run.heroHpLost,
        run.enemyHpLost);
    const char* every = std::getenv("BRAWL_PRINT_CHECKSUMS");
    if (every && std::string_view(every) == "1")
        for (size_t step = 0; step < run.sums.size(); ++step)
            std::printf("step %zu %016llx\n", step, static_cast<unsigned long long>(run.sums[step]));
}

TEST(StoryDeterminismTest, TheSameSeedAndScriptReplayStageOneOneStepByStep) {
    constexpr int kFrames = 60 * 20;
    const BattleRun first = PlayStoryOneOne(5, kFrames);
    PrintChecksums(first);
    const BattleRun again = PlayStoryOneOne(5, kFrames);
    ASSERT_GT(first.sums.size(), static_cast<size_t>(kFrames) / 2) << "a checksum every physics step";
    ASSERT_EQ(again.sums.size(), first.sums.size());
    for (size_t step = 0; step < first.sums.size(); ++step)
        ASSERT_EQ(first.sums[step], again.sums[step]) << "step " << step;
    // The script really fought: the battle started and blows landed both ways (which fighter falls when
    // hangs on the last bits of the physics, which another CPU may round otherwise).
    EXPECT_EQ(first.state, Level::State::Playing);
    EXPECT_GT(first.heroHpLost, 0) << "the enemies struck the hero";
    EXPECT_TRUE(first.wave > 1 || first.enemyKill > 0 || first.enemyHpLost > 0)
        << "the hero struck the enemies: wave " << first.wave << ", " << first.enemyKill << " kills";
    // The checksum follows the battle: another seed spawns and fights otherwise.
    EXPECT_NE(PlayStoryOneOne(6, kFrames).sums, first.sums);
}

}  // namespace
}  // namespace game
