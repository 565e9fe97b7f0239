/*
 * Leads the player through the step list and then one fight, driven by two countdowns in
 * UpdateLevel. NextStep starts the first, which ends in ShowStep; the required action then reaches
 * CompleteStep, which announces another step or the battle. ShowBattleReady starts the second,
 * which ends in the enemy's spawn, and the first death schedules the result. isWaitingForAction
 * and isBattle gate the events, so an action or a death outside its phase is ignored.
 */
#include "game/levels/level_tutorial.h"

#include <string>

#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/pool/pool.h"
#include "game/ui/hud/navigator_panel.h"
#include "game/ui/hud/panel.h"
#include "game/ui/hud/tutorial_panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

namespace {

// The texts the level writes during play, made once: a text longer than a short string would otherwise be
// built on the heap each time it is written.
const std::string& ChargeNotice() {
    static const std::string text(Level_Tutorial::kChargeNotice);
    return text;
}
const std::string& BattleInfo() {
    static const std::string text("Try to beat enemy");
    return text;
}
const std::string& BattleTitle() {
    static const std::string text("Ready to Battle !!");
    return text;
}

// The skill slot an action uses, or -1 for an action that is not a skill.
int SkillSlotOf(ActionType action) {
    switch (action) {
        case ActionType::Skill1:
            return static_cast<int>(SkillSlot::Skill1);
        case ActionType::Skill2:
            return static_cast<int>(SkillSlot::Skill2);
        case ActionType::Skill3:
            return static_cast<int>(SkillSlot::Skill3);
        case ActionType::Ultimate:
            return static_cast<int>(SkillSlot::Ultimate);
        default:
            return -1;
    }
}

}  // namespace

// ---- Set-up ----

void Level_Tutorial::InitLevel() {
    Level::InitLevel();
    levelTitle = "Tutorial";
    GrantFirstEntry();
    allowReborn = false;
    direction = FlipDirection::None;
    duration = 0;
    // One before the first step, because NextStep raises the index before it announces.
    step = -1;
    requireSp = 0;
    nextStepTime = 0;
    nextSpwanTime = 0;
    isBattle = false;
    isWaitingForAction = false;
}

void Level_Tutorial::GrantFirstEntry() {
    if (GameData::tutorial) return;
    // The mark is saved before a slot is looked for, so the grant is tried once per save: a full
    // inventory on the first entry means no starting equipment on later ones either.
    GameData::tutorial = true;
    GameData::SavePlayer();
    const int slot = GameData::FirstFreeInventorySlot();
    if (slot < 0) {
        engine::Log().warn("Tutorial: the inventory is full; the starting equipment is not given");
        return;
    }
    GameData::PutEquipmentInSlot(slot, GameSettings::EquipmentStart());
    GameData::SaveEquipment();
}

void Level_Tutorial::Start() {
    Level::Start();
    // The first announcement waits for the scene's HUD, which the scene places after the level wakes.
    if (tutorial.empty())
        ShowBattleReady();
    else
        NextStep();
}

// ---- Steps ----

const Level_Tutorial::Tutorials* Level_Tutorial::CurrentStep() const {
    // The index is -1 until the first announcement, and an empty list has no valid index at all;
    // callers must handle nullptr.
    if (step < 0 || step >= static_cast<int>(tutorial.size())) return nullptr;
    return &tutorial[static_cast<size_t>(step)];
}

// Only announces and starts the delay. For index 0 of 5 steps the panel reads "Tutorial 1 / 5".
void Level_Tutorial::NextStep() {
    step += 1;
    if (TextPanel* info = Panel::GetInfoPanel()) {
        info->SetText("Tutorial " + std::to_string(step + 1) + " / " + std::to_string(tutorial.size()));
        info->Show(false);
    }
    nextStepTime = kStepDelay;
}

int Level_Tutorial::RequiredSp(const Tutorials& s, const Character& hero) {
    // Handled before the slot lookup, which knows no slot for a transformation and would make it
    // cost nothing.
    if (s.requireAction == ActionType::TransformMode) return hero.CurrentSetting().transformRequireSp;
    const int slot = SkillSlotOf(s.requireAction);
    if (slot < 0) return 0;
    const auto id = static_cast<size_t>(GameData::SkillInSlot(slot, hero.getMode(), -1));
    const auto& skills = SkillSettings::Id();
    // A negative skill id turns into a huge value in the cast to size_t, so this one comparison
    // catches both ends. The step then counts as free.
    if (id >= skills.size()) {
        engine::LogOnce(spdlog::level::err, "DATA : skill " + std::to_string(id) + " does not exist");
        return 0;
    }
    return skills[id].requireSp;
}

// Compares the cost with the most the hero can hold, not with what it has now. A cost of 50
// against a maximum of 40 rules the step out; 10 held out of 100 only means charging first.
std::string Level_Tutorial::CannotDo(const Tutorials& s, const Character& hero) {
    if (s.requireAction == ActionType::TransformMode && hero.isMaxTransform())
        return "the hero has no further form";
    const int cost = RequiredSp(s, hero);
    if (cost > hero.maxSp)
        return "it needs " + std::to_string(cost) + " spirit and the hero holds " +
               std::to_string(hero.maxSp);
    return {};
}

void Level_Tutorial::ShowStep() {
    const Tutorials* s = CurrentStep();
    if (!s) return;
    const Character* hero = player.Get();
    // The cost is fixed here for as long as the step waits. Without a hero it is 0 and the step is
    // shown without the check.
    requireSp = hero ? RequiredSp(*s, *hero) : 0;
    if (const std::string why = hero ? CannotDo(*s, *hero) : std::string(); !why.empty()) {
        engine::LogOnce(spdlog::level::warn, "Tutorial: step " + std::to_string(step + 1) + " (" +
                                                 std::string(engine::EnumName(s->requireAction)) +
                                                 ") is skipped: " + why);
        // This does not recurse through several impossible steps: CompleteStep only starts the
        // next delay, so they are passed over one per kStepDelay.
        CompleteStep();
        return;
    }
    if (TextPanel* notice = Panel::GetNoticePanel()) {
        notice->SetTitle(s->title);
        notice->SetText(s->text);
        notice->Show(false);
    }
    if (TutorialPanel* guide = Panel::GetTutorial()) guide->ShowGuide(s->controlAction, s->requireAction);
    isWaitingForAction = true;
}

bool Level_Tutorial::NeedsMoreSp() const {
    const Character* hero = player.Get();
    // Holding exactly the required spirit is enough.
    return hero && hero->getSp() < requireSp;
}

// Runs on each update while a step waits, so the guide follows the hero's spirit both ways. With a
// need of 30, a hero at 20 sees the charge guide, at 30 the step's own, and the charge guide again
// if it drops.
void Level_Tutorial::ShowWaitingGuide() const {
    const Tutorials* s = CurrentStep();
    if (!s) return;
    TextPanel* notice = Panel::GetNoticePanel();
    TutorialPanel* guide = Panel::GetTutorial();
    if (NeedsMoreSp()) {
        if (notice) notice->SetText(ChargeNotice());
        if (guide) guide->ShowGuide(GestureType::Hold, ActionType::Charge);
    } else {
        if (notice) notice->SetText(s->text);
        if (guide) guide->ShowGuide(s->controlAction, s->requireAction);
    }
}

void Level_Tutorial::CompleteStep() {
    isWaitingForAction = false;
    if (TutorialPanel* guide = Panel::GetTutorial()) guide->Hide();
    if (TextPanel* notice = Panel::GetNoticePanel()) notice->Hide();
    // With 5 steps, index 3 leads to another step and index 4 to the battle. The index then stays
    // on the last step, so it is the cleared isWaitingForAction that stops the same action from
    // completing it again.
    if (step + 1 < static_cast<int>(tutorial.size()))
        NextStep();
    else
        ShowBattleReady();
}

// An action done during the announcement delay does not count, as the step is not waiting yet.
void Level_Tutorial::OnPlayerAction(ActionType action) {
    const Tutorials* s = CurrentStep();
    if (isWaitingForAction && s && action == s->requireAction) CompleteStep();
}

// ---- The closing battle ----

void Level_Tutorial::ShowBattleReady() {
    if (TextPanel* info = Panel::GetInfoPanel()) info->SetText(BattleInfo());
    if (NavigatorPanel* navigator = Panel::GetNavigator())
        navigator->ShowArrow(direction, kDirectionArrowTime);
    if (TextPanel* notice = Panel::GetNoticePanel()) {
        notice->SetTitle(BattleTitle());
        notice->Show(false);
    }
    // Starts the countdown; UpdateLevel fills in the notice's text from it on each tick.
    nextSpwanTime = kBattleCountdown;
}

void Level_Tutorial::SpawnTutorialEnemy() {
    if (TextPanel* notice = Panel::GetNoticePanel()) notice->Hide();
    engine::GameObject* copy = nullptr;
    if (engine::GameObject* original = tutorialEnemy.Get())
        copy = Pool::Spawn(original, EnemyParent(), {rightBound - kEdgeSpawnInset, kSpawnHeight, 0}, 0);
    else
        engine::LogOnce(spdlog::level::err, "DATA : tutorial enemy '" + tutorialEnemy.name +
                                                "' does not exist; it counts as beaten");
    // Must be set before the call below, since OnEnemyDie returns at once when no battle is on and
    // the level would then never end.
    isBattle = true;
    // An enemy that cannot appear must not leave the player in a battle without an end.
    if (!copy) OnEnemyDie();
}

void Level_Tutorial::UpdateLevel() {
    Level::UpdateLevel();
    const float dt = engine::Time::FixedDeltaTime();
    // Zero or less means the countdown is off, so each one fires once. The time is lowered before
    // ShowStep is called, because skipping a step sets a new delay that must not be overwritten.
    if (nextStepTime > 0) {
        nextStepTime -= dt;
        if (nextStepTime <= 0) ShowStep();
    }
    if (nextSpwanTime > 0) {
        nextSpwanTime -= dt;
        if (TextPanel* notice = Panel::GetNoticePanel()) notice->SetText(CountdownText(nextSpwanTime));
        if (nextSpwanTime <= 0) SpawnTutorialEnemy();
    }
    if (isWaitingForAction) ShowWaitingGuide();
}

// The flag is cleared first, so whichever side dies first decides the result and a later death
// cannot schedule a second one.
void Level_Tutorial::OnEnemyDie() {
    if (!isBattle) return;
    isBattle = false;
    StopMusic();
    score = kWinScore;
    ScheduleResult("LevelComplete", completeDelay);
}

void Level_Tutorial::OnPlayerDie() {
    if (!isBattle) return;
    isBattle = false;
    // Stops the hero and the music before the fail step is scheduled, so both are still during the
    // wait.
    HaltForLoss(false);
    ScheduleResult("LevelFail", failDelay);
}

}  // namespace game
