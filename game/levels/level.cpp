// The level's statics and class-wide services, the arena and controls it installs for the combat
// objects and the HUD, and its set-up: the stage edges from the walls and the player's hero, spawned
// hidden until the battle begins.
#include "game/levels/level.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/services/device.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/pool/pool.h"
#include "game/ui/hud/battle_controls.h"
#include "game/ui/hud/navigator_panel.h"
#include "game/ui/hud/panel.h"

namespace game {

namespace {

// The arena of every battle and the HUD's controls: the running level's services, through the level's
// class-wide operations, which act on the level of the running scene and do nothing without one.
class LevelServices final : public BattleArena, public BattleControls {
  public:
    // --- The arena ---
    void PlayerAction(ActionType action) override { Level::PlayerAction(action); }
    void PlayerDie() override { Level::PlayerDie(); }
    void EnemyDie() override { Level::EnemyDie(); }
    void AllyDie() override { Level::AllyDie(); }

    Character* Player() const override { return Level::Player(); }
    bool IsPlaying() const override { return Level::IsPlaying(); }
    bool ResultDecided() const override { return Level::IsComplete() || Level::IsFail(); }
    FlipDirection Direction() const override { return Level::direction; }
    engine::Transform* EnemyParent() const override { return Level::EnemyParent(); }
    engine::Transform* EffectParent() const override { return Level::EffectParent(); }
    engine::Transform* FireParent() const override { return Level::FireParent(); }
    engine::Transform* BuffParent() const override { return Level::BuffParent(); }
    engine::Transform* ItemParent() const override { return Level::ItemParent(); }
    float LeftBound() const override { return Level::LeftBound(); }
    float RightBound() const override { return Level::RightBound(); }
    void Shake(float seconds, float magnitude) override { Level::Shake(seconds, magnitude); }
    void Vibrate() override { Level::Vibrate(); }
    void PlayMusic(const std::string& clip) override { Level::PlayMusic(clip); }
    int Currency(CurrencyType type) const override { return *Counter(type); }
    void AddCurrency(CurrencyType type, int amount) override { *Counter(type) += amount; }

    // --- The HUD's controls ---
    void StateControl() override { Level::StateControl(); }
    void StateExit() override { Level::StateExit(); }
    void StateRestart() override { Level::StateRestart(); }
    void Reborn() override { Level::Reborn(); }
    bool HasResult() const override { return Level::IsComplete() || Level::IsFail(); }
    bool AllowRetry() const override { return Level::allowRetry; }
    bool AllowReborn() const override { return Level::allowReborn; }
    bool BonusClear() const override { return Level::bonusClear; }
    int Score() const override { return Level::score; }
    float LevelTime() const override { return Level::levelTime; }

  private:
    static int* Counter(CurrencyType type) {
        return type == CurrencyType::Coin      ? &Level::coin
               : type == CurrencyType::Diamond ? &Level::diamond
                                               : &Level::ruby;
    }
};

LevelServices services;

}  // namespace

void Level::InstallServices() {
    BattleArena::Install(&services);
    BattleControls::Install(&services);
}

engine::CurrentInstance<Level> Level::current_;
FlipDirection Level::direction = FlipDirection::None;
Level::State Level::state = Level::State::None;
int Level::coin = 0;
int Level::diamond = 0;
int Level::ruby = 0;
bool Level::allowRetry = true;
bool Level::allowReborn = false;
bool Level::bonusClear = false;
float Level::duration = 0;
int Level::score = 0;
float Level::levelTime = 0;

Character* Level::Player() {
    return current_ ? current_->player.Get() : nullptr;
}

engine::Transform* Level::EnemyParent() {
    return current_ ? current_->enemyParent.Get() : nullptr;
}
engine::Transform* Level::EffectParent() {
    return current_ ? current_->effectParent.Get() : nullptr;
}
engine::Transform* Level::FireParent() {
    return current_ ? current_->fireParent.Get() : nullptr;
}
engine::Transform* Level::BuffParent() {
    return current_ ? current_->buffParent.Get() : nullptr;
}
engine::Transform* Level::ItemParent() {
    return current_ ? current_->itemParent.Get() : nullptr;
}

void Level::PlayMusic(const std::string& clip) {
    engine::AudioSource* source = current_ ? current_->music.Get() : nullptr;
    if (!source) return;
    source->Stop();
    source->SetClip(clip.empty() ? current_->levelMusic : clip);
    source->Play();
}
void Level::StopMusic() {
    if (engine::AudioSource* source = current_ ? current_->music.Get() : nullptr) source->Stop();
}

void Level::PlayerAction(ActionType action) {
    if (current_) current_->OnPlayerAction(action);
}
void Level::PlayerDie() {
    if (current_) current_->OnPlayerDie();
}
void Level::EnemyDie() {
    if (current_) current_->OnEnemyDie();
}
void Level::AllyDie() {
    if (current_) current_->OnAllyDie();
}
void Level::Reborn() {
    if (current_) current_->OnReborn();
}

float Level::LeftBound() {
    return current_ ? current_->leftBound : 0.f;
}
float Level::RightBound() {
    return current_ ? current_->rightBound : 0.f;
}

void Level::Vibrate() {
    if (GameData::vibrateEnabled) engine::Device::Vibrate();
}

void Level::ShowDirectionArrow(FlipDirection toward, float seconds) {
    // The scene places its HUD after the level wakes, so the first wave's arrow may find none yet; the
    // battle's start shows it again.
    if (!Panel::Get()) return;
    if (NavigatorPanel* navigator = Panel::GetNavigator()) navigator->ShowArrow(toward, seconds);
}

engine::Camera* Level::MainCamera() {
    if (engine::Camera* hud = Panel::Get() ? Panel::GetMainCamera() : nullptr) return hud;
    return engine::Camera::Get();
}

void Level::BecomeCurrent() {
    current_.Set(*this);
    allowRetry = true;
    allowReborn = false;
    bonusClear = false;
    direction = FlipDirection::None;
    duration = 0;
    coin = 0;
    diamond = 0;
    ruby = 0;
    score = 0;
    levelTime = 0;
}

void Level::InitLevel() {
    BecomeCurrent();
    MeasureStage();
    SpawnPlayer();
}

void Level::MeasureStage() {
    if (const engine::Camera* camera = MainCamera())
        screenWidth = camera->VisibleWorldRect().width();
    else
        engine::LogOnce(spdlog::level::warn, "Level: no main camera; the camera does not follow the hero");
    if (engine::Transform* wall = leftWall.Get()) {
        leftBound = wall->localPosition().x;
        wall->SetLocalPosition({leftBound, 0, 0});
    }
    if (engine::Transform* wall = rightWall.Get()) {
        rightBound = wall->localPosition().x;
        wall->SetLocalPosition({rightBound, 0, 0});
    }
    UpdateCameraLimits();
}

void Level::UpdateCameraLimits() {
    cameraMinX = leftBound + screenWidth / 2;
    cameraMaxX = rightBound - screenWidth / 2;
    // A stage narrower than the screen has no room to follow: the camera stays on its middle.
    if (cameraMinX > cameraMaxX) cameraMinX = cameraMaxX = (leftBound + rightBound) / 2;
}

void Level::SpawnPlayer() {
    const auto& heroes = CharacterSettings::Id();
    const int id = GameData::playerCharacter;
    engine::GameObject* original = nullptr;
    if (id >= 0 && id < static_cast<int>(heroes.size()))
        original = heroes[static_cast<size_t>(id)].templateRef.Get();
    if (!original) {
        engine::LogOnce(spdlog::level::err, "DATA : hero " + std::to_string(id) +
                                                " has no fighter template; the level has no player");
        return;
    }
    engine::GameObject* copy = Pool::Spawn(original, &transform(), kPlayerSpawn, 0);
    if (!copy) return;
    player = engine::Ref<Character>(copy->GetComponent<Character>());
    copy->SetActive(false);  // hidden until the battle begins
    if (const Character* hero = player.Get()) ReserveSummonsOf(*hero);
}

void Level::ReserveSummonsOf(const Character& hero) {
    // The allies the hero's skills call wait in the pool before the battle, so a first call makes no
    // fighter copy (its whole template, its clips read) inside a frame: as many as one call of the
    // skill's strongest level brings.
    hero.ForEachFormSkill([](const SkillSettings::SkillDic& skill) {
        engine::GameObject* summon = skill.summonTemplate.Get();
        if (!summon) return;
        int most = 1;
        for (const SkillSettings::SkillLevel& level : skill.level) most = std::max(most, level.summonAmount);
        Pool::Reserve(summon, most);
    });
}

void Level::Start() {
    ReserveParents();
    ShowReady();
    PlayMusic("");
}

void Level::ReserveParents() {
    // Any pooled copy may be shown under one of these parents: room for all of them at once is made
    // before the battle, so a crowd of effects or drops never grows a list mid-fight.
    const auto copies = static_cast<size_t>(Pool::CountAllPooled());
    for (engine::Transform* parent :
         {EnemyParent(), EffectParent(), FireParent(), BuffParent(), ItemParent()})
        if (parent) parent->ReserveChildren(parent->children().size() + copies);
}

void Level::Update() {
    if (engine::AudioSource* source = music.Get()) source->SetVolume(GameData::volumeMusic);
    if (engine::AudioSource* source = sound.Get()) source->SetVolume(GameData::volumeSound);
}

void Level::FixedUpdate() {
    if (state != State::Playing) return;
    UpdateLevel();
    TickLevelTime();
}

void Level::TickLevelTime() {
    levelTime += engine::Time::FixedDeltaTime();
}

void Level::OnDestroy() {
    // The statics outlive the scene; a battle left without Quit or Retry must not leave the next scene
    // paused or believing a battle runs.
    if (current_ && current_.Get() != this) return;
    if (state == State::Paused) engine::Time::SetScale(1);
    state = State::None;
}

}  // namespace game
