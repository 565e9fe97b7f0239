// The level's state machine: the pause/play button and back key, the exit and restart buttons, the
// transitions between ready, playing, paused, complete and fail, and the three result steps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "game/adverts/video_ads_helper.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/scene_names.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "game/levels/stage_rationing.h"
#include "game/ui/hud/panel.h"
#include "game/ui/hud/result_texts.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

namespace {

void SetPanelText(TextPanel* panel, const std::string& text) {
    if (panel) panel->SetText(text);
}

}  // namespace

// One button serves the whole state machine. While a result step is waiting, state still reads
// Playing, so resultPending_ is what keeps a press from pausing; neither LevelComplete nor
// LevelFail would put the time scale back to 1 afterwards.
void Level::StateControl() {
    Level* level = Get();
    if (!level || level->resultPending_) return;
    switch (state) {
        case State::Ready:
            level->BeginBattle();
            break;
        case State::Playing:
            level->Pause();
            break;
        case State::Paused:
            level->Resume();
            break;
        case State::Complete:
            level->Quit();
            break;
        case State::Fail:
            if (allowRetry)
                level->Retry();
            else
                level->Quit();
            break;
        default:
            break;
    }
}

// Ignored during play, so a running battle has to be paused before it can be left.
void Level::StateExit() {
    Level* level = Get();
    if (!level || level->resultPending_ || state == State::Playing) return;
    level->Quit();
}

void Level::StateRestart() {
    Level* level = Get();
    if (!level || level->resultPending_ || state == State::Playing || !allowRetry) return;
    level->Retry();
}

// Sets Ready, from which the next StateControl press calls BeginBattle. The amounts are written
// before the dialog is shown.
void Level::ShowReady() {
    state = State::Ready;
    if (TextPanel* title = Panel::GetTitlePanel()) title->SetText(levelTitle);
    SetPanelText(Panel::GetCoinPanel(), GameData::ShortNumberText(coin, true));
    SetPanelText(Panel::GetDiamondPanel(), GameData::ShortNumberText(diamond, true));
    SetPanelText(Panel::GetRubyPanel(), GameData::ShortNumberText(ruby, true));
    Panel::ShowStartDialog();
}

void Level::BeginBattle() {
    state = State::Playing;
    if (Character* hero = player.Get()) {
        hero->gameObject().SetActive(true);
        hero->SetPlayer(Character::ControlSource::Manual);
    }
    Panel::HideStartDialog();
    ShowDirectionArrow(direction, kDirectionArrowTime);
    Panel::Show();
}

void Level::Pause() {
    state = State::Paused;
    // The zero scale lasts until someone resets it, so each way out of the pause, Resume, Quit and
    // Retry, sets it back to 1.
    engine::Time::SetScale(0);
    if (Character* hero = player.Get()) hero->Lock();
    Panel::Hide();
    Panel::ShowPauseDialog();
}

void Level::Resume() {
    state = State::Playing;
    engine::Time::SetScale(1);
    if (Character* hero = player.Get()) hero->Unlock();
    Panel::HidePauseDialog();
    Panel::Show();
}

void Level::Quit() {
    // StateControl has no case for None, so the control button does nothing while the load scene
    // is on its way.
    state = State::None;
    engine::Time::SetScale(1);
    Panel::ShowBlackScreen();
    // Quit forgets the mode, while Retry goes to the same load scene with gameMode untouched. That
    // is the one lasting difference between the two paths.
    GameData::gameMode = GameMode::None;
    GoToLoadScene();
}

void Level::Retry() {
    // A limited mode is played again only while its rationing lets it be entered: a won daily battle or a
    // spent tournament or special stage goes back to the menus instead.
    if (!PlayedModeIsOpen()) {
        engine::Log().info("Retry: the {} is closed now; back to the menus", PlayedModeRow().logName);
        Quit();
        return;
    }
    state = State::None;
    engine::Time::SetScale(1);
    Panel::ShowBlackScreen();
    GoToLoadScene();
}

// The advert is optional: when none is ready the scene change goes ahead at once.
void Level::GoToLoadScene() {
    if (VideoAdsHelper::IsReady()) VideoAdsHelper::ShowAd();
    if (engine::Engine* engine = engine::Engine::Get()) engine->LoadScene(kLoadScene);
}

// Decides a result now and shows it later. The step is a method name, LevelComplete or LevelFail,
// that Invoke calls after the delay. The state is not changed here; resultPending_ blocks the
// three button handlers until the step clears it.
void Level::ScheduleResult(const char* step, float delay) {
    resultPending_ = true;
    EndAllBursts();
    Invoke(step, delay);
}

// Enemies enter from the side the level moves towards, and a level without a direction, or a
// caller passing anywhere, gets a random point. With bounds 0 and 3 and a random inset of 2, low
// is 2 and high is 1, so the range is empty and 2 is returned.
float Level::EnemySpawnX(bool anywhere) const {
    if (!anywhere && direction == FlipDirection::ToRight) return rightBound - kEdgeSpawnInset;
    if (!anywhere && direction == FlipDirection::ToLeft) return leftBound + kEdgeSpawnInset;
    const float low = leftBound + kRandomSpawnInset, high = rightBound - kRandomSpawnInset;
    // A stage narrower than both insets gives its left end.
    return high > low ? engine::Random::Instance().Range(low, high) : low;
}

// Freezes the hero and the music but leaves state alone; the caller still has to schedule the fail
// step. Pass false to leave the hero's current action running, as the tutorial does.
void Level::HaltForLoss(bool endAction) {
    if (Character* hero = player.Get()) {
        if (endAction) hero->Action(StopActionType::ActionStop);
        hero->Lock();
        hero->Stop();
    }
    StopMusic();
}

// A rebirth takes two steps: the hero is reborn and the music starts now, while control, the
// Playing state and the HUD return in ResumeAfterReborn. Invoke finds that method by its name, so
// renaming it means changing this string too.
void Level::ContinueBattle() {
    if (Character* hero = player.Get()) hero->Reborn();
    PlayMusic("");
    Invoke("ResumeAfterReborn", rebornDelay);
}

void Level::EndAllBursts() {
    // Once a result is decided no blow of a burst may land, neither while its step waits nor behind the
    // dialog; a burst begun in the wait ends when the step runs.
    const engine::Scene* scene = gameObject().scene();
    if (!scene) return;
    for (Character* fighter : scene->FindObjectsOfType<Character>()) fighter->EndBurst();
}

// A counter beyond the end of the stats array is dropped without a message instead of writing past
// it.
void Level::CountStat(AchievementType counter) {
    const auto index = static_cast<size_t>(counter);
    if (index < GameData::stats.size()) GameData::stats[index] += 1;
}

// Tells whether the mode just played may be entered again. A single-stage mode carries its own
// limit, day and timer, a special stage brings them from its list entry, and other modes have no
// rationing and are open.
bool Level::PlayedModeIsOpen() {
    const ModeRow& mode = PlayedModeRow();
    switch (mode.stages) {
        case StageKind::Single:
            return IsRationedStageOpen(mode.limitType(), mode.openDay(), mode.timerKey());
        case StageKind::Special: {
            const auto& stages = LevelSettings::SpecialStage();
            const int index = GameData::playStage;
            // The index has to pass both the authored size and the real list length, the same
            // bounds the special level applies on entry. With a size of 3 and 5 entries, index 3
            // counts as closed.
            if (index < 0 || index >= LevelSettings::SizeSpecialStage() ||
                index >= static_cast<int>(stages.size())) {
                engine::Log().warn("No Stage data !!");
                return false;
            }
            const LevelSettings::CustomStage& stage = stages[static_cast<size_t>(index)];
            return IsRationedStageOpen(stage.limitType, stage.openDay, stage.timerKey);
        }
        default:
            return true;
    }
}

// The mode stores its own result first, then the shared battle result is saved. A win passes true
// and a loss false.
void Level::SaveResult(bool withScores) {
    SaveModeResult(withScores);
    GameData::SaveBattleResult(withScores);
}

void Level::LevelComplete() {
    resultPending_ = false;
    EndAllBursts();
    state = State::Complete;
    // Taken off before the result is saved and logged. If the delay were 2 seconds, a clock
    // standing at 65 would count as 63.
    levelTime -= completeDelay;  // the clock ran on during the delay
    if (Character* hero = player.Get()) {
        hero->Lock();
        hero->Stop();
    }
    PlayMusic(completeMusic);
    SaveResult(true);
    Panel::Hide();
    Panel::ShowCompleteDialog();
    engine::Log().info("Level Complete - Time : {}", BattleTimeText(levelTime));
}

void Level::LevelFail() {
    resultPending_ = false;
    EndAllBursts();
    state = State::Fail;
    // The same correction as for a win, but with the fail delay, because that is the wait this
    // step was scheduled with.
    levelTime -= failDelay;
    if (Character* hero = player.Get()) {
        hero->Lock();
        hero->Stop();
    }
    PlayMusic(failMusic);
    SaveResult(false);
    Panel::Hide();
    Panel::ShowFailDialog();
    engine::Log().info("Level Fail - Time : {}", BattleTimeText(levelTime));
}

// The second half of ContinueBattle. The hero is unlocked before Run, since HaltForLoss had locked
// and stopped it.
void Level::ResumeAfterReborn() {
    state = State::Playing;
    if (Character* hero = player.Get()) {
        hero->Unlock();
        hero->Run();
    }
    Panel::Show();
}

// Only the seconds within the minute are shown: 2.98 gives "Start in 02" and 63 gives "Start in
// 03". The last tick may pass slightly below zero, and -0.01 truncates to 00.
std::string Level::CountdownText(float seconds) {
    // The seconds part, truncated toward zero as the count runs down to it.
    const int whole = static_cast<int>(seconds) % 60;
    char text[24];
    // The seconds lie between -59 and 59, so the text fits the buffer. snprintf reports an error
    // as a negative length, which becomes an empty string.
    const int length = std::snprintf(text, sizeof text, "Start in %02d", whole);
    return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

// Shown every step: written into a short string, which needs no heap.
std::string Level::TimerText(float seconds) {
    // A time at or below zero shows as 00:00, and fractions are cut: 125.7 gives 02:05.
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    char text[16];
    // Minutes are not wrapped into hours, so 6000 seconds reads 100:00. Even the largest int needs
    // only eight minute digits, which the buffer holds.
    const int length = std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

}  // namespace game
