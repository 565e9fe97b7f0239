#pragma once
// The lines both result dialogs show the same way: the best score of the stage just played, the battle
// time, the currencies picked up and the mode's name.
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace game {

// The stored best score of the stage of GameData::playStage / playSubStage in the mode; nullopt for the
// modes without one (None, Tutorial), whose best score text is left alone.
std::optional<int> BestScoreOf(GameMode mode);
// "m:ss" of the seconds, cut to whole seconds; minutes are not wrapped into hours.
std::string BattleTimeText(float seconds);
// "x" and the short number text of a picked-up amount.
std::string PickedUpText(int amount);
// The value name of the mode, as "StoryMode".
std::string ModeText(GameMode mode);

// Sets the text when the dialog has that text; a layout may leave some out.
void SetTextOf(const engine::Ref<engine::TextMesh>& text, const std::string& value);

// The text fields the two dialogs share.
struct ResultTexts {
    engine::Ref<engine::TextMesh> hightScoreText, timeText, coinText, diamondText, rubyText, modeText;
    // Fills them from the battle's result and the save store.
    void Fill() const;
};

}  // namespace game
