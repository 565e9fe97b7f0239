/*
 * Keeps the enabled groups in one shared list, which the order lookup compares with an object and
 * its parents.
 */
#include "engine/render/sorting_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

namespace {
std::vector<const SortingGroup*>& Enabled() {
    static std::vector<const SortingGroup*> groups;
    return groups;
}
}  // namespace

SortingGroup::~SortingGroup() {
    // The list holds raw pointers, so a group must leave it before it dies.
    OnDisable();
}

void SortingGroup::OnEnable() {
    if (listed_) return;
    listed_ = true;
    Enabled().push_back(this);
}

void SortingGroup::OnDisable() {
    if (!listed_) return;
    listed_ = false;
    std::erase(Enabled(), this);
}

int SortingGroup::GroupOrderOf(const GameObject& object) {
    const std::vector<const SortingGroup*>& groups = Enabled();
    if (groups.empty()) return 0;
    // The nearest group wins: 5 on the parent beats 9 on the grandparent.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const SortingGroup* group : groups)
            if (&group->gameObject() == &t->gameObject()) return group->order;
    return 0;
}

}  // namespace engine
