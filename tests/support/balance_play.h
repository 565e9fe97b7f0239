#pragma once
// One battle of a story or challenge sub-stage played headless through its real battle scene and level,
// on a save file: the save is loaded as the game loads it, the random source is seeded, the start
// dialog's play button is tapped, and a simulated player plays until the level leaves the playing state.
// What the result saved stays in the file. The player is the hero's own AI in Auto mode (its template's
// action lists, as a rival hero plays), or the tests' keyboard player (walk to the nearest enemy,
// strike), who also fires the skills in turn.
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/runtime/engine_services.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"
#include "keyboard_player.h"
#include "unloaded_save.h"

namespace game::balance {

// A sub-stage of a map mode.
struct StageRef {
    GameMode mode = GameMode::StoryMode;
    int stage = 1;
    int subStage = 1;
};

// Who plays the hero.
enum class Player { Auto, Keyboard };

// How one battle ended.
struct BattleOutcome {
    bool opened = false;  // the scene loaded and the battle began
    bool won = false;
    bool timeUp = false;  // the time limit ran out, or a stage without one outlasted kNoLimitSeconds
    bool died = false;
    int reborns = 0;    // deaths continued
    float seconds = 0;  // the level's playing time
    int coins = 0;      // the wallet's change over the battle, the result's rewards included
    int diamonds = 0;
};

// A stage without a time limit is given up after this long.
inline constexpr float kNoLimitSeconds = 600;

// Opens a save file as the store and loads it (a new save when the file holds none).
inline void OpenSave(const std::filesystem::path& file) {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    store.Reset();
    store.OpenFile(file);
    testing_support::ResetGameData();
    GameData::Load();
    store.CommitNow();
}

// Writes what waits and lets go of the save file.
inline void CloseSave() {
    engine::KeyValueStore::Instance().CommitNow();
    engine::KeyValueStore::Instance().Reset();
    testing_support::ResetGameData();
}

namespace play_detail {

constexpr float kFrame = 1.0f / 60.0f;

inline bool TapPlay(engine::Engine& engine) {
    const Panel* panel = Panel::Get();
    const engine::Transform* play = panel ? panel->transform().Find("StartDialog/Buttons/Play") : nullptr;
    if (!play || Level::state != Level::State::Ready) return false;
    // The HUD's camera looks at the origin of the 1280 x 720 screen.
    engine::Input& input = *engine.GetService<engine::Input>();
    input.FingerDown(1, {play->position().x + 640, play->position().y + 360});
    engine.RunFrames(2, kFrame);
    input.FingerUp(1);
    engine.RunFrames(2, kFrame);
    return Level::IsPlaying();
}

// The keyboard player, who also fires a skill once a second while within reach of an enemy, the skill
// slots and the ultimate in turn (a skill the hero's spirit cannot pay for does nothing).
class SkilledPlayer {
  public:
    explicit SkilledPlayer(engine::Engine& engine) : engine_(engine), striker_(engine) {}

    void PlayFrame(int frame) {
        striker_.PlayFrame(frame);
        engine::Input& input = *engine_.GetService<engine::Input>();
        const bool inReach = testing_support::KeyboardPlayer::NearestEnemy().first <= kReach;
        if (frame % 60 == 30 && inReach) {
            skill_ = (skill_ + 1) % static_cast<int>(std::size(kSkillKeys));
            input.KeyDown(kSkillKeys[skill_]);
            pressed_ = true;
        } else if (frame % 60 == 36 && pressed_) {
            input.KeyUp(kSkillKeys[skill_]);
            pressed_ = false;
        }
    }
    void Release() {
        striker_.Hold(0);
        if (pressed_) engine_.GetService<engine::Input>()->KeyUp(kSkillKeys[skill_]);
        pressed_ = false;
    }

  private:
    static constexpr float kReach = 120;  // where the keyboard player stops walking
    static constexpr int32_t kSkillKeys[] = {SDLK_u, SDLK_i, SDLK_o, SDLK_SPACE};
    engine::Engine& engine_;
    testing_support::KeyboardPlayer striker_;
    int skill_ = -1;
    bool pressed_ = false;
};

// Auto mode for as long as it lives, when asked for.
class AutoModeScope {
  public:
    explicit AutoModeScope(bool on) : was_(Character::autoPlayer) { Character::autoPlayer = on; }
    ~AutoModeScope() { Character::autoPlayer = was_; }
    AutoModeScope(const AutoModeScope&) = delete;
    AutoModeScope& operator=(const AutoModeScope&) = delete;

  private:
    bool was_;
};

// Plays one frame by the player's keys; in Auto mode the hero needs none.
class FramePlayer {
  public:
    FramePlayer(engine::Engine& engine, Player player) : auto_(player == Player::Auto), keys_(engine) {}
    void PlayFrame(int frame) {
        if (!auto_) keys_.PlayFrame(frame);
    }
    void Release() {
        if (!auto_) keys_.Release();
    }

  private:
    bool auto_;
    SkilledPlayer keys_;
};

}  // namespace play_detail

// Plays the sub-stage once on the open save with the seed. The save must be loaded (OpenSave). With
// `takeReborn`, a death the sub-stage lets the player continue is continued, as the fail dialog's video
// does once the video has played.
inline BattleOutcome PlayBattle(StageRef where, uint32_t seed, bool takeReborn, Player who = Player::Auto) {
    BattleOutcome outcome;
    const play_detail::AutoModeScope autoMode(who == Player::Auto);
    const int coinsBefore = GameData::coin, diamondsBefore = GameData::diamond;
    {
        engine::Engine engine;
        engine::InstallEngineServices(engine, {.headless = true});
        GameData::gameMode = where.mode;
        GameData::playStage = where.stage;
        GameData::playSubStage = where.subStage;
        engine::Random::Instance().Seed(seed);
        if (!engine.LoadSceneNow(std::string(ModeRowOf(where.mode).battleScene))) return outcome;
        engine.RunFrames(30, play_detail::kFrame);
        if (!play_detail::TapPlay(engine)) return outcome;
        outcome.opened = true;

        const float limit = Level::duration > 0 ? Level::duration + 10 : kNoLimitSeconds;
        const int lastFrame = static_cast<int>(limit * 60);
        play_detail::FramePlayer player(engine, who);
        for (int frame = 0; frame < lastFrame && Level::IsPlaying(); ++frame) {
            player.PlayFrame(frame);
            engine.Frame(play_detail::kFrame);
            if (!takeReborn || !Level::IsFail() || !Level::allowReborn) continue;
            // A player lets go of the keys while the fail dialog is up, and presses them anew after.
            player.Release();
            Panel::HideFailDialog();
            Level::Reborn();
            ++outcome.reborns;
            for (int wait = 0; wait < 60 * 10 && !Level::IsPlaying(); ++wait)
                engine.Frame(play_detail::kFrame);
        }
        player.Release();
        const Character* hero = Level::Player();
        outcome.won = Level::IsComplete();
        outcome.died = !outcome.won && hero && (!hero->isAlive() || hero->getHp() <= 0);
        // Not won and not dead: the clock ran out (or a stage without a limit was given up).
        outcome.timeUp = !outcome.won && !outcome.died;
        outcome.seconds = Level::levelTime;
        engine::KeyValueStore::Instance().CommitNow();  // the result's save, before the scene goes
    }
    Level::state = Level::State::None;
    outcome.coins = GameData::coin - coinsBefore;
    outcome.diamonds = GameData::diamond - diamondsBefore;
    return outcome;
}

}  // namespace game::balance
