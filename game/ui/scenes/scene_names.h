#pragma once
// The names of the game's scenes (their files in assets/scenes/). A battle scene's name is the battle
// prefix followed by the name of its game mode, such as "BattleStoryMode".
#include <string>

#include "engine/core/enum.h"
#include "game/data/types.h"

namespace game {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kLoadScene = "Load";
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kBattleScenePrefix = "Battle";

// The battle scene of a game mode.
inline std::string BattleSceneName(GameMode mode) {
    return std::string(kBattleScenePrefix) + std::string(engine::EnumName(mode));
}

}  // namespace game
