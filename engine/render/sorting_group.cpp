#include "engine/render/sorting_group.h"

#include "engine/core/transform.h"

namespace engine {

int SortingGroup::GroupOrderOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<SortingGroup>(); group && group->enabled())
            return group->order;
    return 0;
}

}  // namespace engine
