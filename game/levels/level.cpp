#include "game/levels/level.h"

#include "game/combat/character/character.h"

namespace game {

engine::Ref<Level> Level::Current;
FlipDirection Level::direction = FlipDirection::None;
Level::State Level::state = Level::State::None;
int Level::coin = 0;
int Level::diamond = 0;
int Level::ruby = 0;

Character* Level::Player() {
    return Current ? Current->player.Get() : nullptr;
}

engine::Transform* Level::EnemyParent() {
    return Current ? Current->enemyParent.Get() : nullptr;
}
engine::Transform* Level::EffectParent() {
    return Current ? Current->effectParent.Get() : nullptr;
}
engine::Transform* Level::FireParent() {
    return Current ? Current->fireParent.Get() : nullptr;
}
engine::Transform* Level::BuffParent() {
    return Current ? Current->buffParent.Get() : nullptr;
}
engine::Transform* Level::ItemParent() {
    return Current ? Current->itemParent.Get() : nullptr;
}

void Level::PlayMusic(const std::string& /*clip*/) {
    // A level has no music source of its own: the call plays nothing.
}

void Level::InitLevel() {
    Current = engine::Ref<Level>(this);
    direction = FlipDirection::None;
    coin = 0;
    diamond = 0;
    ruby = 0;
}

void Level::OnDestroy() {
    if (Current.Get() == this) Current.Reset();
}

}  // namespace game
