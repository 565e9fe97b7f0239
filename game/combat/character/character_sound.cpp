// The fighter's own sound: a clip that replaces what its sound source plays, or a one-shot over it,
// at the player's sound volume setting.
#include "engine/audio/audio_source.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"

namespace game {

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

}  // namespace game
