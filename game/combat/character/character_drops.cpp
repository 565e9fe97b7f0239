// Drops, effects and sound of a fighter. The effect switches act on what is set and a sound plays on the
// fighter's sound source; the drops, the fade and stop of a sound and the music, and the sweeping hide
// and stop of every effect, leave the fighter as it is.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"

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

void Character::playSound(const std::string& sound, bool oneshot) {
    if (sound.empty()) return;
    if (soundRoutine) {
        StopRoutine(soundRoutine);  // a running fade-out ends; the new sound plays at full setting volume
        soundRoutine = engine::RoutineHandle{};
    }
    auto* audio = GetComponent<engine::AudioSource>();
    if (!audio) return;
    if (oneshot) {
        audio->PlayOneShot(sound, GameData::volumeSound);
        return;
    }
    audio->SetVolume(GameData::volumeSound);
    audio->SetClip(sound);
    audio->Play();
}
void Character::stopSound(bool /*forced*/) {}
void Character::stopMusic() {}

}  // namespace game
