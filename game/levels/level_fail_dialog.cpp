/*
 * Fills the lost-battle dialog from the level's statics, offering the reborn only when the level
 * allows it and a rewarded advert is ready.
 */
#include "game/levels/level_fail_dialog.h"

#include "engine/services/adverts.h"
#include "game/data/settings/game_settings.h"
#include "game/levels/level.h"
#include "game/levels/result_texts.h"

namespace game {

void LevelFailDialog::Fill() {
    // Before a result is decided, the button and texts stay untouched.
    if (Level::state != Level::State::Complete && Level::state != Level::State::Fail) return;
    if (rebornButton)
        rebornButton->SetActive(Level::allowReborn &&
                                engine::Adverts::IsReady(GameSettings::RewardVideoZoneId()));
    SetTextOf(scoreText, "0");
    ResultTexts{hightScoreText, timeText, coinText, diamondText, rubyText, modeText}.Fill();
}

}  // namespace game
