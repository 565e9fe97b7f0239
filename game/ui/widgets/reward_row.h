#pragma once
// The reward rows of the stage information panel and of the won battle's dialog: one reward tile (a
// StageInfoItem) per entry of a stage's bonus list, left to right from a point, one tile width and one
// gap apart. An entry of an unknown kind gets no tile and leaves its place in the row empty.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/data/settings/level_settings.h"

namespace game {

struct RewardRow {
    float itemWidth = 80;  // width of one tile, scene units
    float itemSpace = 5;   // gap between two tiles

    // Spawns the tiles as children of `parent`, filled for their rewards and marked claimed or not; the
    // tiles made, in list order.
    std::vector<engine::GameObject*> Spawn(engine::GameObject& tile, engine::Transform& parent,
                                           const std::vector<LevelSettings::Bonus>& bonuses,
                                           bool claimed) const;

    // How many entries of the list are pieces of equipment (each needs a blank inventory slot).
    static int CountEquipment(const std::vector<LevelSettings::Bonus>& bonuses);
};

}  // namespace game
