#pragma once
// TabControl: a row of tab buttons (a toggle group, one selected) and one content object per tab, in the
// group's order; only the selected tab's content is active. The group's change notification is bound in
// data to TabChange. At start the content and tabIndex already follow the group's selection, so the
// guided tour reads the tab on screen from the first frame. A group without a selection (index -1), a
// missing group or a tab without content changes nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_toggle.h"

namespace game {

class TabControl : public engine::Behaviour<TabControl> {
  public:
    static constexpr std::string_view kTypeName = "TabControl";
    template <class V>
    void Fields(V& v) {
        v("tabButton", tabButton);
        v("tabContent", tabContent);
        v("tabIndex", tabIndex);
    }
    static void Methods(engine::MethodTable<TabControl>& m) { m.Add<&TabControl::TabChange>("TabChange"); }

    engine::Ref<engine::UiToggleGroup> tabButton;             // the tab buttons
    std::vector<engine::Ref<engine::GameObject>> tabContent;  // one per button, in the group's order
    int tabIndex = 0;                                         // the tab last shown

    void Start() override;
    // Shows the content of the group's selected tab alone and remembers its index.
    void TabChange();

  private:
    // The group's selected index when it names a tab with content; -1 (logged once) otherwise.
    int SelectedTab() const;
};

}  // namespace game
