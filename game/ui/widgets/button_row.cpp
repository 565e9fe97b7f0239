#include "game/ui/widgets/button_row.h"

#include "engine/core/game_object.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

void ButtonRow::Arrange() {
    int shown = 0;
    for (const engine::Transform* child : transform().children()) shown += child->gameObject().activeSelf();
    if (shown == 0) return;
    const ListLayout row = ListLayout::TileRow(itemWidth, itemSpace);
    // The tile row starts at the origin; half its span to the left centres it.
    const float half = row.EntryOffset(shown - 1).x / 2;
    int index = 0;
    for (engine::Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        const engine::Vec3 at = child->localPosition();
        const float x = row.EntryOffset(index++).x - half;
        if (at.x != x) child->SetLocalPosition({x, at.y, at.z});
    }
}

}  // namespace game
