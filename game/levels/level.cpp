#include "game/levels/level.h"

#include "engine/services/device.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"

namespace game {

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
    engine::AudioSource* source = current_ ? current_->musicSource.Get() : nullptr;
    if (!source) return;
    source->Stop();
    source->SetClip(clip.empty() ? current_->levelMusic : clip);
    source->Play();
}
void Level::StopMusic() {
    if (engine::AudioSource* source = current_ ? current_->musicSource.Get() : nullptr) source->Stop();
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

float Level::LeftBound() {
    return current_ ? current_->leftBound : 0.f;
}
float Level::RightBound() {
    return current_ ? current_->rightBound : 0.f;
}

void Level::StateControl() {}
void Level::StateExit() {}
void Level::StateRestart() {}
void Level::Reborn() {
    if (current_) current_->OnReborn();
}

void Level::Shake(float /*duration*/, float /*magnitude*/) {}

void Level::Vibrate() {
    if (GameData::vibrateEnabled) engine::Device::Vibrate();
}

void Level::InitLevel() {
    current_.Set(*this);
    direction = FlipDirection::None;
    coin = 0;
    diamond = 0;
    ruby = 0;
}

}  // namespace game
