#pragma once
// The game's part of the world every test starts from: on top of the engine's, the save's statics as
// they are before anything is loaded, the level's and the battle panel's statics as a new process has
// them, the advert helper as a new run has it (no callbacks, no answer waiting, its kept object gone),
// and every game settings asset dropped, so the next use reads the shipped file again.
#include <string_view>

#include "engine/platform/clock.h"
#include "game/adverts/video_ads_helper.h"
#include "game/adverts/video_ads_settings.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/link_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/stage_info_item.h"
#include "test_world.h"
#include "unloaded_save.h"

namespace testing_support {

// The level's statics as they are defined; the running level itself leaves with its scene.
inline void ResetLevelStatics() {
    using game::Level;
    Level::direction = game::FlipDirection::None;
    Level::state = Level::State::None;
    Level::coin = Level::diamond = Level::ruby = 0;
    Level::allowRetry = true;
    Level::allowReborn = false;
    Level::bonusClear = false;
    Level::duration = 0;
    Level::score = 0;
    Level::levelTime = 0;
    game::Panel::ConsumableAvailableSlot = 0;
    game::Panel::ConsumableSelectedId = 0;
}

inline void UnloadGameSettings() {
    game::AchievementSettings::Unload();
    game::ActionRewardSettings::Unload();
    game::BuffSettings::Unload();
    game::CharacterSettings::Unload();
    game::ConsumableSettings::Unload();
    game::DailyRewardSettings::Unload();
    game::EquipmentSettings::Unload();
    game::GameSettings::Unload();
    game::LevelSettings::Unload();
    game::LinkSettings::Unload();
    game::SkillSettings::Unload();
    game::StatusSettings::Unload();
    game::VideoAdsSettings::Unload();
}

// Puts the engine's and the game's class-wide state back to a fresh process's.
inline void ResetGameWorld() {
    ResetEngineWorld();
    game::VideoAdsHelper::Reset();
    UnloadGameSettings();
    ResetGameData();
    ResetLevelStatics();
    game::StageInfoItem::showEquipmentInfo = nullptr;
    game::Character::autoPlayer = false;
}

}  // namespace testing_support
