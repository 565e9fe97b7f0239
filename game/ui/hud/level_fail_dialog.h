#pragma once
// LevelFailDialog: the result dialog of a lost battle. Each time it is enabled it shows a score of 0,
// the stage's best score (a lost battle records none), the time, the currencies picked up and the mode's
// name, and offers its reborn button when the mode allows a reborn and a rewarded video is ready.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"

namespace game {

class LevelFailDialog : public engine::Behaviour<LevelFailDialog> {
  public:
    static constexpr std::string_view kTypeName = "LevelFailDialog";

    template <class V>
    void Fields(V& v) {
        v("rebornButton", rebornButton);
        v("scoreText", scoreText);
        v("hightScoreText", hightScoreText);
        v("timeText", timeText);
        v("coinText", coinText);
        v("diamondText", diamondText);
        v("rubyText", rubyText);
        v("modeText", modeText);
    }

    void OnEnable() override { Fill(); }

    // Its press is bound to the battle panel's rewarded video, which ends in the level's reborn.
    engine::Ref<engine::GameObject> rebornButton;
    engine::Ref<engine::TextMesh> scoreText, hightScoreText, timeText;
    engine::Ref<engine::TextMesh> coinText, diamondText, rubyText, modeText;

  private:
    void Fill();
};

}  // namespace game
