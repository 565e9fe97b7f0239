#include "game/levels/main_stage_level.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/pool/pool.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

namespace {

// A random value in [low, high]; an empty or inverted range gives its low end.
float RandomBetween(float low, float high) {
    return high > low ? engine::Random::Instance().Range(low, high) : low;
}

// Fighters' worth of room the grown battle pools keep beyond the wave's foes: the hero and a margin
// for the busiest moments.
constexpr int kPoolRoom = 2;

using FoeCounts = std::vector<std::pair<engine::GameObject*, int>>;

// The most foes one wave of the sub-stage brings.
int LargestWave(const LevelSettings::SubStage& sub) {
    size_t largest = 0;
    for (size_t w = 1; w < sub.wave.size(); ++w) largest = std::max(largest, sub.wave[w].enemy.size());
    return static_cast<int>(largest);
}

int& CountOf(FoeCounts& counts, engine::GameObject* foe) {
    for (auto& [original, n] : counts)
        if (original == foe) return n;
    return counts.emplace_back(foe, 0).second;
}

}  // namespace

// ---- Set-up ----

void MainStageLevel::InitLevel() {
    Level::InitLevel();
    stage = GameData::playStage;
    substage = GameData::playSubStage;
    subStage_ = nullptr;
    const StageRecord found = FindStage();
    if (!found.battle) return;
    subStage_ = found.battle;
    EnterStage();
    if (found.parallax) SpawnParallax(*found.parallax);
    ApplySubStage(*subStage_);
    ReserveFoes(*subStage_);
    wave = 0;
    isBattle = true;
    NextWave();
}

MainStageLevel::StageRecord MainStageLevel::FindStage() {
    levelTitle = "Level " + std::to_string(stage) + "-" + std::to_string(substage);
    const ModeRow& mode = ModeRowOf(Mode());
    if (!mode.mainStages || !mode.mainStageSize) {
        engine::LogOnce(spdlog::level::err,
                        "DATA : the " + std::string(mode.logName) + " mode has no stage map");
        return {};
    }
    const auto& table = mode.mainStages();
    if (stage < 0 || stage >= mode.mainStageSize() || stage >= static_cast<int>(table.size())) {
        engine::Log().warn("No Stage data !!");
        return {};
    }
    const LevelSettings::MainStage& main = table[static_cast<size_t>(stage)];
    if (substage < 0 || substage >= main.sizeSubStage || substage >= static_cast<int>(main.subStage.size())) {
        engine::Log().warn("No SubStage data !!");
        return {};
    }
    return {&main.subStage[static_cast<size_t>(substage)], &main.parallax};
}

void MainStageLevel::SpawnParallax(const std::vector<engine::TemplateRef>& layers) {
    engine::Transform* parent = parallax.Get();
    const engine::Vec3 at = parent ? parent->position() : engine::Vec3{};
    for (const engine::TemplateRef& layer : layers) {
        if (engine::GameObject* original = layer.Get())
            Pool::Spawn(original, parent, at, 0);
        else
            engine::LogOnce(spdlog::level::warn,
                            "DATA : background layer '" + layer.name + "' does not exist");
    }
}

void MainStageLevel::ApplySubStage(const LevelSettings::SubStage& sub) {
    allowReborn = sub.allowReborn;
    direction = sub.direction;
    duration = sub.duration;
    levelMusic = sub.music;
    leftBound = -sub.width / 2;
    rightBound = sub.width / 2;
    UpdateCameraLimits();
    if (engine::Transform* wall = leftWall.Get()) wall->SetLocalPosition({leftBound, 0, 0});
    if (engine::Transform* wall = rightWall.Get()) wall->SetLocalPosition({rightBound, 0, 0});
    battleTime = duration;
}

void MainStageLevel::Start() {
    Level::Start();
    // The timer is shown once the scene's HUD is there (the scene places it after the level wakes).
    if (isBattle && duration > 0) {
        ShowTime();
        if (TextPanel* time = Panel::GetTimePanel()) time->Show(false);
    }
}

// ---- Waves and spawns ----

void MainStageLevel::ReserveFoes(const LevelSettings::SubStage& sub) {
    // Each foe's most copies in one wave, in the order the waves first bring them.
    FoeCounts most, inWave;
    for (size_t w = 1; w < sub.wave.size(); ++w) {
        inWave.clear();
        for (const engine::TemplateRef& name : sub.wave[w].enemy)
            if (engine::GameObject* foe = name.Get()) ++CountOf(inWave, foe);
        for (const auto& [foe, n] : inWave) {
            int& m = CountOf(most, foe);
            m = std::max(m, n);
        }
    }
    for (const auto& [foe, n] : most) Pool::Reserve(foe, n);
    ReservePools(LargestWave(sub));
}

void MainStageLevel::ReservePools(int crowd) {
    // The scene's pools of shots, hit effects, popups, buffs and drops are sized for the crowd its enemy
    // pools hold: a wave that brings more fighters gets them grown in step (kPoolRoom), so its fight
    // makes no copies during play.
    const Pool& pool = Pool::Instance();
    int authored = 0;
    for (const Pool::StartupPool& entry : pool.enemyPools) authored += std::max(entry.size, 0);
    if (crowd <= authored) return;
    for (const auto* list : {&pool.firePools, &pool.effectPools, &pool.buffPools, &pool.itemPools})
        for (const Pool::StartupPool& entry : *list)
            Pool::Reserve(entry.template_.Get(),
                          (entry.size * (crowd + kPoolRoom) + authored - 1) / authored);
}

const LevelSettings::Wave* MainStageLevel::CurrentWave() const {
    if (!subStage_ || wave < 0 || wave >= static_cast<int>(subStage_->wave.size())) return nullptr;
    return &subStage_->wave[static_cast<size_t>(wave)];
}

void MainStageLevel::NextWave() {
    // Entry 0 of a wave list is never played, so a list needs a second entry to start at all.
    if (!subStage_ || wave + 1 >= static_cast<int>(subStage_->wave.size())) {
        engine::Log().warn("No wave data !!");
        return;
    }
    wave += 1;
    enemy = 0;
    enemyKill = 0;
    const LevelSettings::Wave& next = *CurrentWave();
    if (direction == FlipDirection::ToRight) {
        rightBound += next.width;
        if (engine::Transform* wall = rightWall.Get()) wall->SetLocalPosition({rightBound, 0, 0});
    } else if (direction == FlipDirection::ToLeft) {
        leftBound -= next.width;
        if (engine::Transform* wall = leftWall.Get()) wall->SetLocalPosition({leftBound, 0, 0});
    }
    UpdateCameraLimits();
    ShowDirectionArrow(direction, kDirectionArrowTime);
    nextSpwanTime = kFirstSpawnDelay;
}

void MainStageLevel::SpawnEnemy() {
    const LevelSettings::Wave* current = CurrentWave();
    if (!current || current->enemy.empty()) {
        engine::Log().warn("No enemy data !!");
        return;
    }
    const float x = EnemySpawnX(current->randomSpawnPoint);
    const int index = enemy;
    const engine::TemplateRef& name = current->enemy[static_cast<size_t>(index)];
    engine::GameObject* copy = nullptr;
    if (engine::GameObject* original = name.Get())
        copy = Pool::Spawn(original, EnemyParent(), {x, kSpawnHeight, 0}, 0);
    else
        engine::LogOnce(spdlog::level::err,
                        "DATA : enemy '" + name.name + "' does not exist; it counts as beaten");
    if (Character* spawned = copy ? copy->GetComponent<Character>() : nullptr)
        spawned->AddBonusDrops(subStage_->bonusDrop);
    enemy += 1;
    if (enemy < static_cast<int>(current->enemy.size()))
        nextSpwanTime = RandomBetween(current->minNextSpawnTime, current->maxNextSpwanTime);
    // An enemy that cannot appear must not hold the wave open for ever.
    if (!copy) {
        enemyKill += 1;
        CheckWaveEnd();
    }
}

void MainStageLevel::UpdateLevel() {
    Level::UpdateLevel();
    if (!isBattle) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (nextSpwanTime > 0) {
        nextSpwanTime -= dt;
        if (nextSpwanTime <= 0) SpawnEnemy();
    }
    if (battleTime > 0) {
        battleTime -= dt;
        ShowTime();
        if (battleTime <= 0) TimeUp();
    }
}

void MainStageLevel::ShowTime() const {
    if (TextPanel* time = Panel::GetTimePanel()) time->SetText(TimerText(battleTime));
}

void MainStageLevel::OnEnemyDie() {
    enemyKill += 1;
    CountStat(AchievementType::Kill);
    CheckWaveEnd();
}

void MainStageLevel::CheckWaveEnd() {
    const LevelSettings::Wave* current = CurrentWave();
    if (!current || enemyKill < static_cast<int>(current->enemy.size())) return;
    if (wave + 1 < static_cast<int>(subStage_->wave.size()))
        NextWave();
    else
        StageClear();
}

// ---- Results ----

void MainStageLevel::StageClear() {
    if (!isBattle) return;
    isBattle = false;
    StopMusic();
    const ClearRule rule = RuleOfClear();
    bonusClear = rule.grantRewards;
    if (bonusClear) GrantBonus(subStage_->bonusClear);
    ScoreFromTime(battleTime);
    if (rule.moveProgress) GameData::AdvanceStageProgress();
    GameData::RecordBestScore(score);
    ScheduleResult("LevelComplete", completeDelay);
}

void MainStageLevel::TimeUp() {
    if (!isBattle) return;
    isBattle = false;
    allowReborn = false;  // a battle lost on time is not continued
    HaltForLoss(true);
    ScheduleResult("LevelFail", failDelay);
}

void MainStageLevel::OnPlayerDie() {
    if (!isBattle) return;
    isBattle = false;
    HaltForLoss(false);
    CountStat(AchievementType::Death);
    ScheduleResult("LevelFail", failDelay);
}

void MainStageLevel::OnReborn() {
    // One reborn per battle, and only after a death the sub-stage lets the player continue.
    if (isBattle || !allowReborn) return;
    isBattle = true;
    allowReborn = false;
    ContinueBattle();
}

void MainStageLevel::OnPlayerAction(ActionType action) {
    if (action == ActionType::Ultimate) CountStat(AchievementType::Ultimate);
}

MainStageLevel::ClearRule MainStageLevel::RuleOfClear() const {
    // A score table without this sub-stage cannot remember the clear, so it never counts as a first one.
    const int* best = BestScore();
    return {best && *best == 0, true};
}

int* MainStageLevel::BestScore() const {
    std::vector<std::vector<int>>* scores = ModeRowOf(Mode()).stageScores;
    if (!scores) return nullptr;
    auto& table = *scores;
    if (stage >= 0 && stage < static_cast<int>(table.size()) && substage >= 0 &&
        substage < static_cast<int>(table[static_cast<size_t>(stage)].size()))
        return &table[static_cast<size_t>(stage)][static_cast<size_t>(substage)];
    engine::LogOnce(spdlog::level::warn, "DATA : stage " + std::to_string(stage) + "-" +
                                             std::to_string(substage) + " has no best score entry");
    return nullptr;
}

}  // namespace game
