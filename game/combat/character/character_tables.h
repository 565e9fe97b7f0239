#pragma once
// The operation tables of a fighter: each enumeration value indexes the operation it runs.
#include <array>
#include <cstddef>

#include "game/combat/character/character.h"

namespace game::character_tables {

// The operation of the value, or nullptr for a value outside the table.
template <class E, size_t N>
Character::Operation Lookup(const std::array<Character::Operation, N>& table, E value) {
    const auto index = static_cast<size_t>(static_cast<int>(value));
    return index < N ? table[index] : nullptr;
}

}  // namespace game::character_tables
