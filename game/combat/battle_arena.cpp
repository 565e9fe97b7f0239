/*
 * Keeps one borrowed arena pointer; installing nullptr brings back the do-nothing arena, so
 * Current() can return a reference.
 */
#include "game/combat/battle_arena.h"

namespace game {

namespace {

class NoBattle final : public BattleArena {};

NoBattle noBattle;
BattleArena* installed = nullptr;

}  // namespace

BattleArena& BattleArena::Current() {
    return installed ? *installed : noBattle;
}

void BattleArena::Install(BattleArena* arena) {
    installed = arena;
}

}  // namespace game
