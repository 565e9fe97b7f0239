#pragma once
// SortingGroup: everything drawn on the object and below it sorts as one unit within its sorting layer:
// after whatever has a lower group order (no group counts as 0) and before a higher one, whatever
// orders the parts have. A dialog opened over another gets the higher group, so none of the lower
// dialog's parts shows through it.
#include "engine/core/behaviour.h"

namespace engine {

class SortingGroup : public Behaviour<SortingGroup> {
  public:
    static constexpr std::string_view kTypeName = "SortingGroup";
    template <class V>
    void Fields(V& v) {
        v("order", order);
    }

    int order = 0;

    // The group order of a drawn object: that of the nearest enabled group on it or above it, else 0.
    // Every drawn component asks every frame, so the walk up compares objects with the few enabled
    // groups instead of searching each object's components.
    static int GroupOrderOf(const GameObject& object);

    ~SortingGroup() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool listed_ = false;
};

}  // namespace engine
