// Story stage 1-1 played headless through the real scenes, HUD included: start, home, load, the story
// battle, the start dialog's play button, then a player at the keyboard (walk to the nearest enemy,
// stand and strike) until the stage is cleared. Each frame is a 60th of a second, as a headless run of
// the game steps it. Measured: game seconds simulated per real second from the play button to the win
// (target 500 at least), and the heap allocations per frame once the waves are running (target none).
// Three ways to run it: without a renderer at all (the game logic, physics, animation and HUD alone); as
// the headless game runs, with SDL's software renderer ready but drawing only the frames somebody reads
// (none here); and drawing every frame into the offscreen surface, the way a window draws each one.
// Also the largest frame from the play button to the win, stage clear included (CPU time of the thread;
// the median over the runs): drawn, it must stay within 8 ms. The last run's largest frame is also split
// into its update and its drawing.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/render/animation_service.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/services/device.h"
#include "engine/ui/ui_system.h"
#include "game/adverts/video_ads_helper.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_tournament.h"
#include "game/levels/level_tutorial.h"
#include "game/levels/main_stage_level.h"
#include "game/ui/hud/panel.h"
#include "keyboard_player.h"
#include "tutorial_player.h"
#include "ui_input.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLongestPlay = 60 * 120;  // frames: the stage is won in about a minute
// Frames after the play button before allocations are counted: the first wave is in and fighting.
constexpr int kWarmUp = 60 * 5;
constexpr int kResultFrames = 60 * 3;  // frames after the win in which the result dialog opens

// The platform services without the renderer: input, touch dispatch, physics, animation, sound.
void InstallServicesWithoutDrawing(engine::Engine& engine) {
    engine::Device::SetHeadless(true);
    engine::AddUiServices(engine);
    engine::Adverts::TakeAnswersFrom(*engine.GetService<engine::Input>());
    engine.AddService<engine::PhysicsWorld>();
    engine.AddService<engine::AnimationService>();
    engine::AddAudioService(engine, true);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What the runs of one benchmark add up: game and real seconds played, the heap allocations of the
// counted frames, and the wins; reported per iteration.
struct PlayTally {
    double gameSeconds = 0, realSeconds = 0;
    size_t allocations = 0;
    int64_t countedFrames = 0, framesAllocating = 0, wins = 0;
    std::vector<double> largestFrames;  // ms, one per run
    double largestAtSeconds = 0;        // game seconds after the play button of the last run's largest
    double largestUpdateMs = 0, largestDrawMs = 0;  // the last run's largest frame, split

    void CountFrame(size_t allocationsMade) {
        allocations += allocationsMade;
        framesAllocating += allocationsMade > 0 ? 1 : 0;
        ++countedFrames;
    }
    void EndRun(double real, int frames, bool won) {
        realSeconds += real;
        gameSeconds += kFrame * frames;
        wins += won ? 1 : 0;
    }
    // Writes the counters; `perRun` names the game seconds of one run ("game_s_per_stage").
    void Report(benchmark::State& state, const char* perRun) const {
        const double iterations = static_cast<double>(state.iterations());
        state.counters[perRun] = gameSeconds / iterations;
        state.counters["times_real_time"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
        state.counters["allocs_per_frame"] =
            countedFrames > 0 ? static_cast<double>(allocations) / static_cast<double>(countedFrames) : 0;
        state.counters["frames_allocating"] = static_cast<double>(framesAllocating) / iterations;
        state.counters["won"] = static_cast<double>(wins) / iterations;
        if (largestFrames.empty()) return;
        std::vector<double> sorted = largestFrames;
        std::sort(sorted.begin(), sorted.end());
        state.counters["largest_frame_ms"] = sorted[sorted.size() / 2];
        state.counters["largest_at_s"] = largestAtSeconds;
        state.counters["largest_update_ms"] = largestUpdateMs;
        state.counters["largest_draw_ms"] = largestDrawMs;
    }
};

struct StoryStage {
    explicit StoryStage(bool renderer) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::KeyValueStore::Instance().Reset();
        engine::KeyValueStore::Instance().OpenFile(dir / "progress.db");
        game::GameData::isLoaded = false;  // the start scene loads a new player's save
        if (renderer)
            render = &engine::InstallEngineServices(engine, {.headless = true});
        else
            InstallServicesWithoutDrawing(engine);
    }
    ~StoryStage() {
        game::Level::state = game::Level::State::None;
        engine::Adverts::Reset();
        game::VideoAdsHelper::Reset();
        engine::KeyValueStore::Instance().Reset();
        std::filesystem::remove_all(dir);
    }
    StoryStage(const StoryStage&) = delete;
    StoryStage& operator=(const StoryStage&) = delete;

    const std::string& SceneName() { return engine.scene().name(); }
    engine::Input& input() { return *engine.GetService<engine::Input>(); }
    void RunUntilScene(const char* name) {
        for (int i = 0; i < 60 * 10 && SceneName() != name; ++i) engine.Frame(kFrame);
    }

    // Start, home, the load scene into the battle of a map's sub-stage, and the start dialog's play
    // button. `beforePlay` runs once the battle is ready, before the button is pressed.
    template <class BeforePlay>
    bool OpenBattle(game::GameMode mode, int mainStage, int subStage, BeforePlay beforePlay) {
        if (!engine.LoadSceneNow("Start")) return false;
        RunUntilScene("Home");
        if (SceneName() != "Home") return false;
        // What the stage information screen does before it opens a battle.
        game::GameData::gameMode = mode;
        game::GameData::playStage = mainStage;
        game::GameData::playSubStage = subStage;
        engine.LoadScene("Load");
        RunUntilScene(std::string(game::ModeRowOf(mode).battleScene).c_str());
        for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
        if (game::Level::state != game::Level::State::Ready || !game::Panel::Get()) return false;
        beforePlay();
        const engine::Transform* play = game::Panel::Get()->transform().Find("StartDialog/Buttons/Play");
        if (!play) return false;
        // The HUD's camera looks at the origin of the 1280 x 720 screen.
        input().FingerDown(1, {play->position().x + 640, play->position().y + 360});
        engine.RunFrames(2, kFrame);
        input().FingerUp(1);
        engine.RunFrames(2, kFrame);
        return game::Level::state == game::Level::State::Playing;
    }
    bool OpenBattle() {
        return OpenBattle(game::GameMode::StoryMode, 1, 1, [] {});
    }

    bool WavesRunning() const {
        const auto* level = dynamic_cast<const game::MainStageLevel*>(game::Level::Get());
        return game::Level::IsPlaying() && level && level->isBattle;
    }

    // One folder per process, so runs side by side keep apart.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-stage-bench-" + std::to_string(getpid()));
    engine::Engine engine;
    engine::RenderService* render = nullptr;
    testing_support::KeyboardPlayer player{engine};
};

void BM_StoryStageOneOne(benchmark::State& state) {
    enum Drawing { kNoRenderer, kHeadless, kEveryFrame };
    const auto drawing = static_cast<Drawing>(state.range(0));
    game::InstallGame();
    PlayTally tally;
    for (auto _ : state) {
        StoryStage stage(drawing != kNoRenderer);
        double updateMs = 0;  // of the frame just run
        auto frame = [&] {
            const double start = ThreadCpuMs();
            stage.engine.Frame(kFrame);
            updateMs = ThreadCpuMs() - start;
            if (drawing == kEveryFrame) stage.render->DrawFrame();
        };
        if (!stage.OpenBattle()) {
            state.SkipWithError("the story battle did not open");
            return;
        }
        int frames = 0;
        double largest = 0;
        const auto start = Clock::now();
        auto timedFrame = [&] {
            const double t0 = ThreadCpuMs();
            frame();
            const double spent = ThreadCpuMs() - t0;
            if (spent > largest) {
                largest = spent;
                tally.largestAtSeconds = kFrame * frames;
                tally.largestUpdateMs = updateMs;
                tally.largestDrawMs = spent - updateMs;
            }
        };
        for (; frames < kLongestPlay && game::Level::IsPlaying(); ++frames) {
            stage.player.PlayFrame(frames);
            if (frames < kWarmUp) {
                timedFrame();
                continue;
            }
            testing_support::AllocationCounter counter;
            timedFrame();
            // Once the last wave is cleared the stage stores the clear and opens the complete dialog.
            if (!stage.WavesRunning()) continue;
            tally.CountFrame(counter.Count());
        }
        tally.EndRun(std::chrono::duration<double>(Clock::now() - start).count(), frames,
                     game::Level::IsComplete());
        // The result dialog opens and counts up after the win: its frames count for the largest too.
        for (int after = 0; after < kResultFrames; ++after, ++frames) timedFrame();
        tally.largestFrames.push_back(largest);
    }
    tally.Report(state, "game_s_per_stage");
    state.counters["real_s_per_stage"] = tally.realSeconds / static_cast<double>(state.iterations());
}
// draw: 0 no renderer, 1 the headless game, 2 every frame drawn.
BENCHMARK(BM_StoryStageOneOne)->ArgName("draw")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Where the wave with the most foes of the shipped maps is (story and challenge), found at run time so
// the stage tables may grow.
struct WaveSpot {
    game::GameMode mode = game::GameMode::None;
    int stage = 0, subStage = 0, wave = 0;
    size_t foes = 0;
};
WaveSpot LargestWave() {
    WaveSpot largest;
    for (const game::ModeRow& row : game::ModeRows()) {
        if (row.stages != game::StageKind::Map || !row.mainStages) continue;
        const auto& table = row.mainStages();
        // Entry 0 of the stages, the sub-stages and the waves is never played.
        for (size_t stage = 1; stage < table.size(); ++stage)
            for (size_t sub = 1; sub < table[stage].subStage.size(); ++sub) {
                const auto& waves = table[stage].subStage[sub].wave;
                for (size_t wave = 1; wave < waves.size(); ++wave)
                    if (waves[wave].enemy.size() > largest.foes)
                        largest = {row.mode, static_cast<int>(stage), static_cast<int>(sub),
                                   static_cast<int>(wave), waves[wave].enemy.size()};
            }
    }
    return largest;
}

size_t LivingFoes() {
    size_t living = 0;
    if (const engine::Transform* foes = game::Level::EnemyParent())
        for (const engine::Transform* child : foes->children())
            if (const auto* foe = child->gameObject().GetComponent<game::Character>(); foe && foe->isAlive())
                ++living;
    return living;
}

// The largest authored wave played without a renderer, HUD included: its sub-stage opened through the
// start, home and load scenes, the level set at that wave before its first foe comes, then the keyboard
// player until the wave is cleared. The hero is kept standing (its health refilled every frame), so the
// whole wave plays however strong its foes are. Measured as the story stage is: game seconds per real
// second over the wave (target 500 at least) and the heap allocations per frame once the wave's first
// foes fight (target none); also the most foes on the field at once.
void BM_LargestWave(benchmark::State& state) {
    game::InstallGame();
    const WaveSpot spot = LargestWave();
    if (spot.foes == 0) return state.SkipWithError("the maps have no wave");
    PlayTally tally;
    size_t mostOnField = 0;
    for (auto _ : state) {
        StoryStage stage(false);
        auto atWave = [&spot] {
            if (auto* level = dynamic_cast<game::MainStageLevel*>(game::Level::Get()))
                level->wave = spot.wave;
        };
        if (!stage.OpenBattle(spot.mode, spot.stage, spot.subStage, atWave))
            return state.SkipWithError("the wave's battle did not open");
        const auto* level = dynamic_cast<const game::MainStageLevel*>(game::Level::Get());
        int frames = 0;
        const auto start = Clock::now();
        for (; frames < kLongestPlay && stage.WavesRunning() && level->wave == spot.wave; ++frames) {
            stage.player.PlayFrame(frames);
            if (game::Character* hero = game::Level::Player()) hero->hp = hero->maxHp;
            if (frames < kWarmUp) {
                stage.engine.Frame(kFrame);
                continue;
            }
            testing_support::AllocationCounter counter;
            stage.engine.Frame(kFrame);
            mostOnField = std::max(mostOnField, LivingFoes());
            // The last kill ends the wave: the next wave or the stage clear follows.
            if (!stage.WavesRunning() || level->wave != spot.wave) continue;
            tally.CountFrame(counter.Count());
        }
        tally.EndRun(std::chrono::duration<double>(Clock::now() - start).count(), frames,
                     level->wave != spot.wave || game::Level::IsComplete());
    }
    tally.Report(state, "game_s_per_wave");
    state.counters["foes"] = static_cast<double>(spot.foes);
    state.counters["most_on_field"] = static_cast<double>(mostOnField);
    state.SetLabel(std::string(game::ModeRowOf(spot.mode).logName) + " " + std::to_string(spot.stage) + "-" +
                   std::to_string(spot.subStage) + " wave " + std::to_string(spot.wave));
}
BENCHMARK(BM_LargestWave)->Unit(benchmark::kMillisecond);

// The first round of the tournament played headless without a renderer, HUD included: start, home, the
// load scene into the tournament's battle, the start dialog's play button, then the keyboard player until
// round 1's rival is beaten. The shuffle is pinned so round 1 brings the brawler. Measured as the story
// stage is: game seconds per real second from the play button to the kill (target 500 at least), and the
// heap allocations per frame once the rival is on the field (target none).
void BM_TournamentRound(benchmark::State& state) {
    game::InstallGame();
    PlayTally tally;
    for (auto _ : state) {
        StoryStage stage(false);
        if (!stage.engine.LoadSceneNow("Start")) {
            state.SkipWithError("no start scene");
            return;
        }
        stage.RunUntilScene("Home");
        game::GameData::gameMode = game::GameMode::TournamentMode;
        game::GameData::playStage = game::GameData::playSubStage = 0;
        engine::Random::Instance().Script({0, 1, 2, 3, 4});  // the rivals in their listed order
        stage.engine.LoadScene("Load");
        stage.RunUntilScene("BattleTournamentMode");
        for (int i = 0; i < 30; ++i) stage.engine.Frame(kFrame);
        const auto* level = dynamic_cast<const game::Level_Tournament*>(game::Level::Get());
        const engine::Transform* play =
            game::Panel::Get() ? game::Panel::Get()->transform().Find("StartDialog/Buttons/Play") : nullptr;
        if (!level || !play || game::Level::state != game::Level::State::Ready) {
            state.SkipWithError("the tournament did not open");
            return;
        }
        stage.input().FingerDown(1, {play->position().x + 640, play->position().y + 360});
        stage.engine.RunFrames(2, kFrame);
        stage.input().FingerUp(1);
        stage.engine.RunFrames(2, kFrame);
        int frames = 0;
        const auto start = Clock::now();
        for (; frames < kLongestPlay && game::Level::IsPlaying() && level->round == 1 && level->isBattle;
             ++frames) {
            stage.player.PlayFrame(frames);
            // Counted once the rival is on the field and fighting.
            if (!level->isEnemySpawned || frames < kWarmUp) {
                stage.engine.Frame(kFrame);
                continue;
            }
            testing_support::AllocationCounter counter;
            stage.engine.Frame(kFrame);
            // The kill announces round 2 (a new notice title) and the rival's fall plays on.
            if (level->round != 1) continue;
            tally.CountFrame(counter.Count());
        }
        tally.EndRun(std::chrono::duration<double>(Clock::now() - start).count(), frames, level->round == 2);
    }
    tally.Report(state, "game_s_per_round");
}
BENCHMARK(BM_TournamentRound)->Unit(benchmark::kMillisecond);

// The tutorial from a new save: the home scene's start button, the tutorial's play button, every step
// done by a finger following the guide on show, then the closing battle at the keyboard until it is won,
// without drawing. Measured: game seconds per real second from the play button to the win (target 500
// at least), and the heap allocations per frame from the first step shown until the win (target none).
void BM_TutorialStage(benchmark::State& state) {
    game::InstallGame();
    PlayTally tally;
    for (auto _ : state) {
        StoryStage stage(false);
        auto tap = [&stage](const engine::Transform* target) {
            if (!target) return;
            stage.input().FingerDown(1,
                                     engine::Display::LogicalPixelsToScreen(test_support::UiPixel(*target)));
            stage.engine.RunFrames(2, kFrame);
            stage.input().FingerUp(1);
            stage.engine.RunFrames(2, kFrame);
        };
        if (!stage.engine.LoadSceneNow("Start")) return state.SkipWithError("no start scene");
        stage.RunUntilScene("Home");
        const engine::GameObject* home = stage.engine.scene().Find("StartDialog");
        for (int i = 0; i < 60; ++i) stage.engine.Frame(kFrame);
        tap(home ? home->transform().Find("StartButton") : nullptr);
        stage.RunUntilScene("BattleTutorial");
        for (int i = 0; i < 30; ++i) stage.engine.Frame(kFrame);
        auto* level = dynamic_cast<game::Level_Tutorial*>(game::Level::Get());
        if (!level || !game::Panel::Get() || game::Level::state != game::Level::State::Ready)
            return state.SkipWithError("the tutorial did not open");
        tap(game::Panel::Get()->transform().Find("StartDialog/Buttons/Play"));
        if (!game::Level::IsPlaying()) return state.SkipWithError("the tutorial did not begin");

        testing_support::TutorialPlayer guide(stage.input(), testing_support::TutorialPlayer::Hands::Direct);
        bool counting = false;
        int frames = 0;
        const auto start = Clock::now();
        for (; frames < kLongestPlay && game::Level::IsPlaying(); ++frames) {
            if (level->isBattle)
                stage.player.PlayFrame(frames);
            else
                guide.PlayFrame();
            counting = counting || level->isWaitingForAction;
            if (!counting) {
                stage.engine.Frame(kFrame);
                continue;
            }
            testing_support::AllocationCounter counter;
            stage.engine.Frame(kFrame);
            // Once the enemy is beaten the level ends every burst and stores the win.
            if (level->IsResultPending() || !game::Level::IsPlaying()) continue;
            tally.CountFrame(counter.Count());
        }
        tally.EndRun(std::chrono::duration<double>(Clock::now() - start).count(), frames,
                     game::Level::IsComplete() && game::Level::score == game::Level_Tutorial::kWinScore);
    }
    tally.Report(state, "game_s_per_tutorial");
}
BENCHMARK(BM_TutorialStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
