#pragma once
// The events of the game's scene event bus: code that changed saved data raises one, and every view
// that shows that data refreshes itself before the raising call returns.
#include "engine/core/enum.h"

namespace game {

// clang-format off
ENGINE_ENUM(SceneEvent,
            UpdateAudio, UpdateCoin, UpdateDiamond, UpdateRuby, UpdateMoney,
            UpdateActionReward, UpdateAchievement, UpdateDailyReward, UpdateStatusPoint, UpdateSkillPoint,
            UpdatePlayerCharacter, UpdateCharacter, UpdateEquipment, UpdateConsumable, UpdateStatus,
            UpdateSkill, ShowFrame, HideFrame, ShowMenu, HideMenu,
            ShowPopup, HidePopup, ShowStageInfo, HideStageInfo, ShowEquipmentInfo,
            HideEquipmentInfo, ShowConsumableInfo, HideConsumableInfo, ShowCharacterInfo, HideCharacterInfo,
            ShowSkillInfo, HideSkillInfo, ShowNotice, HideNotice, StageSelect,
            RestartScroll, EquipEquipment)
// clang-format on

}  // namespace game
