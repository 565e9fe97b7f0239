#pragma once
// The setting toggles: each sits on an object with a toggle button, shows one saved player setting on it
// when it starts (without saving anything), and stores the toggle's state back when the player flips it.
// The toggle's change notification is bound in data to the toggle's operation (SetBGM, SetSound,
// SetVibrate). Music and sound then raise UpdateAudio once, so the running scene applies the volumes.
#include "engine/core/behaviour.h"
#include "engine/ui/ui_toggle.h"

namespace game {

// The part the three toggles share: finding the toggle button and reading its state.
class SettingToggle : public engine::Component {
  public:
    engine::Ref<engine::UiToggle> toggleButton;  // the toggle on the same object, taken at start

    void Start() override;

  protected:
    // The saved setting as an on-state.
    virtual bool StoredOn() const = 0;
    // The toggle button, taken from the object when unset; nullptr (logged once) when there is none.
    engine::UiToggle* Toggle();
};

class MusicButton : public engine::Behaviour<MusicButton, SettingToggle> {
  public:
    static constexpr std::string_view kTypeName = "MusicButton";
    template <class V>
    void Fields(V& v) {
        v("toggleButton", toggleButton);
    }
    static void Methods(engine::MethodTable<MusicButton>& m) { m.Add<&MusicButton::SetBGM>("SetBGM"); }

    // Stores the music volume as 1 or 0 from the toggle, saves the settings, raises UpdateAudio.
    void SetBGM();

  protected:
    bool StoredOn() const override;
};

class SoundButton : public engine::Behaviour<SoundButton, SettingToggle> {
  public:
    static constexpr std::string_view kTypeName = "SoundButton";
    template <class V>
    void Fields(V& v) {
        v("toggleButton", toggleButton);
    }
    static void Methods(engine::MethodTable<SoundButton>& m) { m.Add<&SoundButton::SetSound>("SetSound"); }

    // Stores the sound volume as 1 or 0 from the toggle, saves the settings, raises UpdateAudio.
    void SetSound();

  protected:
    bool StoredOn() const override;
};

class VibrateButton : public engine::Behaviour<VibrateButton, SettingToggle> {
  public:
    static constexpr std::string_view kTypeName = "VibrateButton";
    template <class V>
    void Fields(V& v) {
        v("toggleButton", toggleButton);
    }
    static void Methods(engine::MethodTable<VibrateButton>& m) {
        m.Add<&VibrateButton::SetVibrate>("SetVibrate");
    }

    // Stores vibration on or off from the toggle and saves the settings; raises no event.
    void SetVibrate();

  protected:
    bool StoredOn() const override;
};

}  // namespace game
