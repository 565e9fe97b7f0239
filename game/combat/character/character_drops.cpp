// The effects and sound of a fighter: scene objects shown and hidden, particle effects played, stopped
// and turned to the facing. The fighter has no audio source of its own, so a sound plays nothing.
#include "engine/core/game_object.h"
#include "game/combat/character/character.h"

namespace game {

void Character::showEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->SetActive(true);
}
void Character::hideEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) effect->SetActive(false);
}
void Character::playEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Play();
}
void Character::stopEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Stop();
}
void Character::flipEffect(const engine::Ref<engine::ParticleEffect>& effect) {
    if (!effect) return;
    engine::Transform& t = effect->transform();
    const engine::Vec3 s = t.localScale();
    t.SetLocalScale({direction < 0 ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
}
void Character::playSound(const std::string& /*sound*/, bool /*oneshot*/) {}

}  // namespace game
