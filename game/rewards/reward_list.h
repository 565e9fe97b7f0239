#pragma once
// RewardList: the base of the three reward panels (action rewards, daily rewards, achievements). Each
// panel lays its entries out once, when its object is created, in one row or one column of a scroll
// area: one entry per index of its sequence that it accepts, packed with no gap for a refused index.
// The panel names the fields in its own scene file order (`actionArea`, `achievementArea` or
// `displayArea` for the area, with its filter fields between), through the two field groups below; the
// run-time fields are not read from the scene.
//
//   class Achievement : public engine::Behaviour<Achievement, RewardList> {
//       template <class V> void Fields(V& v) {
//           HeadFields(v, "achievementArea", "achievementAxes");
//           v("displayAllType", displayAllType);
//           v("displayType", displayType);
//           SizeFields(v);
//           v("alertIcon", alertIcon);
//       }
//       void Awake() override {
//           Build<AchievementItem>(kCount, [&](int i) { return Shows(i); },
//                                  [](AchievementItem& item, int i) { item.Setup(i); });
//       }
//   };
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/ui/widgets/line_list.h"

namespace game {

// The axis a reward list runs along: a row (left to right) or a column (top to bottom).
ENGINE_ENUM(RewardAxes, XAxis = 0, YAxis = 1)

class RewardList : public engine::Component {
  public:
    engine::TemplateRef itemPrefab;  // a template whose root holds the panel's entry
    engine::Ref<engine::UiScrollArea> area;
    RewardAxes axes = RewardAxes::YAxis;
    float displayWidth = 0;      // visible length of the area along x
    float displayHeight = 0;     // and along y
    float displayItemWidth = 0;  // size of one entry
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // gap before the first entry and between entries

    // Run time: the area's content, its world position at creation, and the offset from it of the next
    // entry's centre.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    engine::UiAxis ListAxis() const { return LineAxis(axes); }

  protected:
    template <class V>
    void HeadFields(V& v, const char* areaName, const char* axesName) {
        v("itemPrefab", itemPrefab);
        v(areaName, area);
        v(axesName, axes);
    }
    template <class V>
    void SizeFields(V& v) {
        v("displayWidth", displayWidth);
        v("displayHeight", displayHeight);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }
    // Places one copy of itemPrefab for every index in [0, count) that accept(index) takes, in
    // ascending order, calling setup(entry, index) on each copy made; then sizes the area and sets its
    // axis.
    template <class Item, class AcceptFn, class SetupFn>
    void Build(int count, AcceptFn accept, SetupFn setup) {
        std::vector<int> shown;
        for (int index = 0; index < count; ++index)
            if (accept(index)) shown.push_back(index);
        const LineSizes sizes{displayWidth, displayHeight, displayItemWidth, displayItemHeight,
                              displayItemSpace};
        FillLine<Item>(area.Get(), ListAxis(), sizes, itemPrefab, Type().name,
                       {content, contentOrigin, cursor}, shown, setup);
    }
};

}  // namespace game
