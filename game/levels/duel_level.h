#pragma once
// A battle of one rival at a time on a single stage record, shared by the daily battle and the
// tournament: before each rival the stage widens toward its direction, the navigator points the way and
// the notice announces the rival over a 3 s "Start in" count; the rival then enters near the growing
// edge (or anywhere, on a stage with no direction) and the battle timer runs while it is on the field.
// The end of the time or the hero's death loses the battle; what a kill does is the mode's.
#include <string>

#include "engine/core/template_ref.h"
#include "game/data/settings/level_settings.h"
#include "game/data/types.h"
#include "game/levels/level.h"

namespace game {

class DuelLevel : public Level {
  public:
    // How far the growing edge moves out before each rival.
    static constexpr float kWidening = 1000;
    // The count before each rival enters.
    static constexpr float kCountdown = 3;

    float battleTime = 0;
    float nextSpwanTime = 0;
    std::string timerKey;
    bool isBattle = false;
    bool isEnemySpawned = false;

    void Start() override;
    void OnPlayerAction(ActionType action) override;
    void OnReborn() override;
    void OnPlayerDie() override;
    void UpdateLevel() override;

  protected:
    // Takes the stage's direction, time limit, music and edges; the battle time starts full.
    void ApplyStage(const LevelSettings::SubStage& stage);
    // Widens the stage toward its direction, points the way, announces the next rival under `title` and
    // starts the count before it enters.
    void PrepareRival(const std::string& title);
    // The template of the rival to spawn now, or nullptr (logged) when there is none.
    virtual const engine::TemplateRef* TakeRival() = 0;
    // The battle is won: the stage's winner rewards, the score from the time left and the best score;
    // the level completes after its delay. False, with nothing done, once the battle has ended.
    bool WinBattle();

  private:
    void SpawnEnemy();
    void TimeUp();
    // The loss notice: the title over "Please try again".
    static void ShowLoss(const std::string& title);
    void ShowTime() const;
    void ShowAnnouncement() const;

    const LevelSettings::SubStage* stage_ = nullptr;
    // The notice's title of the rival to come; shown again once the scene's HUD is up.
    std::string announcement_;
};

}  // namespace game
