#pragma once
// CooldownHelper: shows the time left on one named timer of the save store as "hh:mm:ss" (hours not
// capped at 24), or its ready message once the timer has run out. The timer is read anew every frame,
// so a timer moved on while the text shows is followed, and the time left never shows below zero.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/platform/date_time.h"
#include "engine/render/text_mesh.h"

namespace game {

class CooldownHelper : public engine::Behaviour<CooldownHelper> {
  public:
    static constexpr std::string_view kTypeName = "CooldownHelper";
    template <class V>
    void Fields(V& v) {
        v("cooldownText", cooldownText);
        v("timeKey", timeKey);
        v("readyMessage", readyMessage);
    }

    engine::Ref<engine::TextMesh> cooldownText;
    std::string timeKey;       // name of the save store timer
    std::string readyMessage;  // shown once the timer has run out

    // The time left as "{0:D2}:{1:D2}:{2:D2}": whole hours, then the minutes and seconds parts.
    static std::string FormatTimeLeft(int64_t ticks);

    void OnEnable() override;
    void Update() override;

  private:
    void ReadEndTime();

    engine::DateTime endTime;  // the moment the timer runs out
};

}  // namespace game
