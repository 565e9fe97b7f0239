/*
 * Starts the game in a fixed order: the engine's runtime, then the component types, then the
 * function GameData reads form skills with. Registration is split into one function per area, with
 * the engine's own types ahead of the game's.
 */
#include "game/game.h"

#include "engine/runtime/runtime.h"
#include "game/adverts/register.h"
#include "game/combat/character/character.h"
#include "game/combat/register.h"
#include "game/data/game_data.h"
#include "game/input/register.h"
#include "game/levels/register.h"
#include "game/pool/register.h"
#include "game/rewards/register.h"
#include "game/roster/register.h"
#include "game/shop/register.h"
#include "game/ui/hud/register.h"
#include "game/ui/scenes/register.h"
#include "game/ui/widgets/register.h"

namespace game {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    RegisterPoolComponents();
    RegisterAdvertComponents();
    RegisterCombatComponents();
    RegisterInputComponents();
    RegisterShopComponents();
    RegisterWidgetComponents();
    RegisterHudComponents();
    RegisterSceneComponents();
    RegisterRosterComponents();
    RegisterLevelComponents();
    RegisterRewardComponents();
}

void InstallFormSkillsReader() {
    // RegisterGameComponents does not set this pointer, so a caller that only registers the types
    // must also call this function.
    GameData::formSkillsReader = &Character::ReadFormSkills;
}

void InstallGame() {
    engine::InstallEngineRuntime();
    RegisterGameComponents();
    InstallFormSkillsReader();
}

}  // namespace game
