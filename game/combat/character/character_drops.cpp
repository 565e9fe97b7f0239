// Drops, effects and sound of a fighter. The effect switches act on what is set; the drops, the sounds
// and the music, and the sweeping hide and stop of every effect, leave the fighter as it is.
#include "engine/core/game_object.h"
#include "game/combat/character/character.h"

namespace game {

void Character::Drops() {}

void Character::showEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->SetActive(true);
}
void Character::hideEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->SetActive(false);
}
void Character::hideAllEffect() {}

void Character::playEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Play();
}
void Character::stopEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Stop();
}
// Mirrors the effect to the side the fighter faces.
void Character::flipEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (!effect) return;
    engine::Transform& t = effect->transform();
    const engine::Vec3 scale = t.localScale();
    const float x = scale.x < 0 ? -scale.x : scale.x;
    t.SetLocalScale({direction == -1 ? -x : x, scale.y, scale.z});
}
void Character::stopAllEffect() {}

void Character::playSound(const std::string& /*sound*/, bool /*oneshot*/) {}
void Character::stopSound(bool /*forced*/) {}
void Character::stopMusic() {}

}  // namespace game
