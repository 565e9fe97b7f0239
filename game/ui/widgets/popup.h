#pragma once
// Popup: a floating text of the fight (damage numbers, status words, pick-up messages) taken from the
// object pool where it should appear. It rises with game time and returns itself to the pool after
// `duration`; returning resets its look, so a reused popup starts plain.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/text_mesh.h"

namespace game {

class Popup : public engine::Behaviour<Popup> {
  public:
    static constexpr std::string_view kTypeName = "Popup";
    template <class V>
    void Fields(V& v) {
        v("popupText", popupText);
        v("speed", speed);
        v("duration", duration);
    }

    engine::Ref<engine::TextMesh> popupText;
    float speed = 100;      // rise in world units per second
    float speedFactor = 1;  // multiplier of speed; 1.4 for a critical hit
    float duration = 1;     // seconds the popup lives
    float elapsed = 0;      // seconds since it was enabled

    // Sets the text only; the look stays as it is.
    void ShowText(const std::string& text);
    // A status word: smaller, orange fading to red.
    void ShowStatus(const std::string& text);
    // A damage number; critical ones are larger, yellow and faster, super-critical ones larger still
    // at the plain speed. superCritical counts only together with critical.
    void ShowDamage(const std::string& text, bool critical, bool superCritical);

    void Update() override;
    void OnDisable() override;
};

}  // namespace game
