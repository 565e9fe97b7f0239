/*
 * Moves three player settings between GameData and toggle buttons. Start puts the stored value on
 * the button through StoredOn, which each subclass answers for its own setting. In the other
 * direction a Set operation reads the button, writes GameData, saves, and for the two volumes
 * raises the event last, so listeners find the new value in place.
 */
#include "game/ui/widgets/setting_toggle.h"

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

float VolumeOf(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

void SettingToggle::Start() {
    // Set from code, the toggle stays silent, so showing the setting writes nothing back.
    if (engine::UiToggle* toggle = Toggle()) toggle->SetOn(StoredOn());
}

engine::UiToggle* SettingToggle::Toggle() {
    // Looked up on demand, so an operation that runs before Start still finds its button; a
    // reference already filled from data is kept.
    if (!toggleButton) toggleButton = engine::Ref<engine::UiToggle>(GetComponent<engine::UiToggle>());
    if (!toggleButton) {
        engine::LogOnce(spdlog::level::err, "SettingToggle/" + gameObject().name(),
                        gameObject().name() + ": a setting toggle needs a UiToggle on its object");
    }
    return toggleButton.Get();
}

bool MusicButton::StoredOn() const {
    // Anything above zero counts as on: a stored 0.4 shows as on, and the next SetBGM replaces it
    // with 1 or 0.
    return GameData::volumeMusic > 0;
}

void MusicButton::SetBGM() {
    engine::UiToggle* toggle = Toggle();
    if (!toggle) return;
    GameData::volumeMusic = VolumeOf(toggle->IsOn());
    GameData::SaveSettings();
    Scene::TriggerEvent(SceneEvent::UpdateAudio);
}

bool SoundButton::StoredOn() const {
    return GameData::volumeSound > 0;
}

void SoundButton::SetSound() {
    engine::UiToggle* toggle = Toggle();
    if (!toggle) return;
    GameData::volumeSound = VolumeOf(toggle->IsOn());
    GameData::SaveSettings();
    Scene::TriggerEvent(SceneEvent::UpdateAudio);
}

bool VibrateButton::StoredOn() const {
    return GameData::vibrateEnabled;
}

void VibrateButton::SetVibrate() {
    engine::UiToggle* toggle = Toggle();
    if (!toggle) return;
    GameData::vibrateEnabled = toggle->IsOn();
    GameData::SaveSettings();
}

}  // namespace game
