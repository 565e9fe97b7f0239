/*
 * Fills the lost battle's dialog from the current BattleControls and leaves it as it was when
 * there is no result.
 */
#include "game/ui/hud/level_fail_dialog.h"

#include "game/adverts/video_ads_helper.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/hud/battle_controls.h"
#include "game/ui/hud/result_texts.h"

namespace game {

void LevelFailDialog::Fill() {
    if (!BattleControls::Current().HasResult()) return;
    // Decided anew at each showing, since a video's readiness can change; where the mode rules a
    // reborn out, readiness is not even asked.
    if (rebornButton)
        rebornButton->SetActive(BattleControls::Current().AllowReborn() &&
                                VideoAdsHelper::IsReady(GameSettings::RewardVideoZoneId()));
    SetTextOf(scoreText, "0");
    ResultTexts{hightScoreText, timeText, coinText, diamondText, rubyText, modeText}.Fill();
}

}  // namespace game
