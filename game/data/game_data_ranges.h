#pragma once
// Saved progress brought back into the ranges the game plays from, right after a save is loaded: a value
// that an older version, a hand-edited file or damage left outside them would lock the game (a story
// stage of -1 opens no battle ever). Each value moved is logged with its key; the file keeps the old value
// until the area is next saved.
namespace game::data_ranges {

// Clamps every progress field of the loaded areas (positions, currencies, levels, counts).
void ClampLoadedProgress();

}  // namespace game::data_ranges
