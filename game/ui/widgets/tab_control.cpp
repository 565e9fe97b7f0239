/*
 * Start takes the same path as a click on a tab. SelectedTab checks the group's index before
 * TabChange touches anything, so a refused selection leaves the active content and tabIndex as
 * they were.
 */
#include "game/ui/widgets/tab_control.h"

#include <string>

#include "engine/core/log.h"

namespace game {

void TabControl::Start() {
    TabChange();
}

void TabControl::TabChange() {
    const int selected = SelectedTab();
    if (selected < 0) return;
    // Switching everything off before the one on lets two tabs share a content object; in the
    // reverse order the shared object could end up off.
    for (auto& content : tabContent)
        if (engine::GameObject* o = content.Get()) o->SetActive(false);
    if (engine::GameObject* o = tabContent[static_cast<size_t>(selected)].Get()) o->SetActive(true);
    tabIndex = selected;
}

int TabControl::SelectedTab() const {
    const engine::UiToggleGroup* group = tabButton.Get();
    if (!group) {
        engine::LogOnce(spdlog::level::err, "TabControl group/" + gameObject().name(),
                        gameObject().name() + ": the tab control has no tab button group");
        return -1;
    }
    const int index = group->SelectedIndex();
    if (index < 0) return -1;  // no tab selected: nothing to show
    // With three contents, indices 0 to 2 pass and 3 is refused, which keeps the indexing in
    // TabChange within range.
    if (index >= static_cast<int>(tabContent.size())) {
        engine::LogOnce(spdlog::level::err, "TabControl content/" + gameObject().name(),
                        gameObject().name() + ": tab " + std::to_string(index) + " has no content (" +
                            std::to_string(tabContent.size()) + " given)");
        return -1;
    }
    return index;
}

}  // namespace game
