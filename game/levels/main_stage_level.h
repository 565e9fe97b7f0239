#pragma once
// The battle of one sub-stage of the story or the challenge map: waves of enemies come one after the
// other while the stage widens, under an optional time limit. Killing every enemy of the last wave
// clears it (score, first-clear rewards, map progress, best score); the hero's death or the end of the
// time fails it, and a death may be continued once after a rewarded video when the sub-stage allows it.
// The two maps differ only in their mode, whose row gives the stage table and the best scores.
//
// The special stages play the same battle on a record of their own (level_special.h): a mode finds its
// battle and background through FindStage, may act once the stage is found (EnterStage), and says what a
// clear earns (RuleOfClear).
#include <vector>

#include "game/data/game_modes.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"

namespace game {

class MainStageLevel : public Level {
  public:
    // The first enemy of every wave comes this long after the wave starts.
    static constexpr float kFirstSpawnDelay = 2.5f;

    int stage = 0;
    int substage = 0;
    int wave = 0;
    int enemy = 0;
    int enemyKill = 0;
    float battleTime = 0;
    float nextSpwanTime = 0;
    bool isBattle = false;

    void InitLevel() override;
    void Start() override;
    void OnPlayerAction(ActionType action) override;
    void OnReborn() override;
    void OnPlayerDie() override;
    void UpdateLevel() override;
    void OnEnemyDie() override;

    // The sub-stage being played, or nullptr when the set-up found no such stage.
    const LevelSettings::SubStage* SubStage() const { return subStage_; }

  protected:
    // The battle a mode plays and the background layers spawned behind it.
    struct StageRecord {
        const LevelSettings::SubStage* battle = nullptr;
        const std::vector<engine::TemplateRef>* parallax = nullptr;
    };
    // What a clear earns besides its score and best score.
    struct ClearRule {
        bool grantRewards = false;  // the battle's clear rewards are granted (and shown)
        bool moveProgress = false;  // the map's furthest position may move on
    };

    // The mode this level plays: its row gives the stage map and the best scores.
    virtual GameMode Mode() const = 0;
    // Names the level after the stage and finds its battle: the map's sub-stage of `stage` and
    // `substage`. An empty record (its reason logged) ends the set-up early.
    virtual StageRecord FindStage();
    // Runs once the stage is found, before its battle is laid out; nothing for the maps.
    virtual void EnterStage() {}
    // The maps reward only a sub-stage's first clear, and a clear moves the map on.
    virtual ClearRule RuleOfClear() const;

    template <class V>
    void MainStageFields(V& v) {
        LevelFields(v);
        v("stage", stage);
        v("substage", substage);
        v("wave", wave);
        v("enemy", enemy);
        v("enemyKill", enemyKill);
        v("battleTime", battleTime);
        v("nextSpwanTime", nextSpwanTime);
        v("isBattle", isBattle);
    }

  private:
    void SpawnParallax(const std::vector<engine::TemplateRef>& layers);
    void ApplySubStage(const LevelSettings::SubStage& sub);
    // Fills the pool before play with as many copies of each foe as one wave of the sub-stage brings.
    void ReserveFoes(const LevelSettings::SubStage& sub);
    // Grows the scene's battle pools for a wave of `crowd` foes.
    void ReservePools(int crowd);
    // The wave being played, or nullptr before the first or without wave data.
    const LevelSettings::Wave* CurrentWave() const;
    void NextWave();
    void SpawnEnemy();
    void CheckWaveEnd();
    void StageClear();
    void TimeUp();
    void ShowTime() const;
    // The stored best score of this sub-stage; nullptr when the score table has no such entry.
    int* BestScore() const;

    const LevelSettings::SubStage* subStage_ = nullptr;
};

}  // namespace game
