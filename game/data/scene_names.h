#pragma once
// The names of the game's scenes that are not a mode's battle (their files in assets/scenes/). Each
// mode's battle scene is named in its row of the mode table (game_modes.h).
namespace game {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kLoadScene = "Load";
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kMainScene = "Main";

}  // namespace game
