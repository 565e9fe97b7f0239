#pragma once
// CharacterUnlock: the scene's watcher that announces heroes the player owns but has not yet been shown,
// one popup at a time, lowest hero index first. CharacterUnlockPopup: the popup with the hero's figure
// and name; closing it asks the watcher for the next hero.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"

namespace game {

class CharacterUnlock : public engine::Behaviour<CharacterUnlock> {
  public:
    static constexpr std::string_view kTypeName = "CharacterUnlock";
    template <class V>
    void Fields(V& v) {
        v("popupPrefab", popupPrefab);
    }
    static void Methods(engine::MethodTable<CharacterUnlock>& m) {
        m.Add<&CharacterUnlock::CheckUnlockAlerts>("CheckUnlockAlerts");
    }

    static constexpr float kFirstCheckDelay = 1.0f;
    static constexpr float kNextCheckDelay = 0.5f;

    engine::TemplateRef popupPrefab;  // the CharacterUnlockPopup template

    // The scene's watcher (the class-wide instance), or nullptr when there is none.
    static CharacterUnlock* Get() { return instance_.Get(); }
    // Runs CheckUnlockAlerts on the watcher 0.5 seconds from now; without a watcher it logs once.
    static void ScheduleCheck();

    // Shows the popup for the first owned hero not yet announced and saves it as announced.
    void CheckUnlockAlerts();

    void Awake() override;

  private:
    static inline engine::CurrentInstance<CharacterUnlock> instance_;
};

class CharacterUnlockPopup : public engine::Behaviour<CharacterUnlockPopup> {
  public:
    static constexpr std::string_view kTypeName = "CharacterUnlockPopup";
    template <class V>
    void Fields(V& v) {
        v("characterPoint", characterPoint);
        v("nameText", nameText);
    }
    static void Methods(engine::MethodTable<CharacterUnlockPopup>& m) {
        m.Add<&CharacterUnlockPopup::OnClose>("OnClose");
    }

    engine::Ref<engine::Transform> characterPoint;  // where the hero's figure stands
    engine::Ref<engine::TextMesh> nameText;

    // Writes the hero's name and stands a copy of its figure at characterPoint, drawn on "Popup".
    void Setup(int hero);
    // The close button: asks the watcher for the next hero, then removes the popup.
    void OnClose();
};

}  // namespace game
