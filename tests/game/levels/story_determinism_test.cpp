// Story stage 1-1 replayed: the same seed and the same input script give the same battle, physics step by
// physics step, down to every fighter's position, health, spirit and state.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <bit>
#include <cstdint>
#include <string>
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

// The player's script: play (the button's pixel), walk right to the first enemies, strike, jump, guard and
// walk on.
std::string PlayerScript(engine::Vec2 play) {
    std::string script = fmt::format(
        "{{\"frame\": 30, \"down\": [{}, {}]}}\n{{\"frame\": 33, \"up\": true}}\n", play.x, play.y);
    script += "{\"frame\": 60, \"keyDown\": \"D\"}\n{\"frame\": 170, \"keyUp\": \"D\"}\n";
    for (int frame = 180; frame < 1500; frame += 12)
        script += fmt::format("{{\"frame\": {}, \"keyDown\": \"J\"}}\n{{\"frame\": {}, \"keyUp\": \"J\"}}\n",
                              frame, frame + 6);
    script += "{\"frame\": 500, \"keyDown\": \"W\"}\n{\"frame\": 504, \"keyUp\": \"W\"}\n";
    script += "{\"frame\": 700, \"keyDown\": \"K\"}\n{\"frame\": 760, \"keyUp\": \"K\"}\n";
    script += "{\"frame\": 900, \"keyDown\": \"D\"}\n{\"frame\": 1000, \"keyUp\": \"D\"}\n";
    return script;
}

struct BattleRun {
    std::vector<uint64_t> sums;
    Level::State state = Level::State::None;
    int wave = 0, enemyKill = 0;  // where the battle got to
};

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
            engine::InputScript::Parse(PlayerScript({at.x + 640, 360 - at.y}), "player script"));
        engine.RunFrames(frames);
        run.sums = recorder.sums;
        run.state = Level::state;
        if (const auto* level = dynamic_cast<const MainStageLevel*>(Level::Get()))
            run.wave = level->wave, run.enemyKill = level->enemyKill;
    }
    Level::state = Level::State::None;
    testing::ResetGameData();
    engine::KeyValueStore::Instance().Reset();
    return run;
}

TEST(StoryDeterminismTest, TheSameSeedAndScriptReplayStageOneOneStepByStep) {
    constexpr int kFrames = 60 * 20;
    const BattleRun first = PlayStoryOneOne(5, kFrames);
    const BattleRun again = PlayStoryOneOne(5, kFrames);
    ASSERT_GT(first.sums.size(), static_cast<size_t>(kFrames) / 2) << "a checksum every physics step";
    ASSERT_EQ(again.sums.size(), first.sums.size());
    for (size_t step = 0; step < first.sums.size(); ++step)
        ASSERT_EQ(first.sums[step], again.sums[step]) << "step " << step;
    // The script really fought: the battle started and enemies fell.
    EXPECT_EQ(first.state, Level::State::Playing);
    EXPECT_TRUE(first.wave > 1 || first.enemyKill > 0) << "wave " << first.wave;
    // The checksum follows the battle: another seed spawns and fights otherwise.
    EXPECT_NE(PlayStoryOneOne(6, kFrames).sums, first.sums);
}

}  // namespace
}  // namespace game
