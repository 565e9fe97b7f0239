/*
 * Keeps the one installed BattleControls and falls back to an instance with the base class
 * defaults, so callers need no null test.
 */
#include "game/ui/hud/battle_controls.h"

namespace game {

namespace {

class NoBattle final : public BattleControls {};

NoBattle noBattle;
BattleControls* installed = nullptr;

}  // namespace

BattleControls& BattleControls::Current() {
    return installed ? *installed : noBattle;
}

void BattleControls::Install(BattleControls* controls) {
    installed = controls;
}

}  // namespace game
