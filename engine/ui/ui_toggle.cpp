/*
 * Ties clicks on a UiItem to an on/off state and, in a group, to one selected index. A lone toggle
 * flips itself; a grouped one hands clicks and code writes to its group, which changes the index
 * and calls back into Apply. The notify flag separates the routes: Clicked and Pick pass true,
 * while Awake, SetOn and Adopt pass false. A toggle learns its group from Adopt and acts alone
 * until then.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_item.h"

namespace engine {

void UiToggle::Awake() {
    Apply(isOn, false);
}

void UiToggle::OnEnable() {
    Subscribe(false);
}

// The item may be added after the toggle; Start looks again and reports when there is none.
void UiToggle::Start() {
    Subscribe(true);
}

void UiToggle::Subscribe(bool report) {
    // Both OnEnable and Start come here; a second subscription would flip the toggle twice per
    // click. Zero means not subscribed.
    if (clickSubscription_ != 0) return;
    item_ = Ref<UiItem>(GetComponent<UiItem>());
    if (!item_) {
        if (report) Log().error("{}: a toggle needs a UiItem on its object", gameObject().name());
        return;
    }
    clickSubscription_ = item_->clickEvent.Subscribe(this, [this] { Clicked(); });
}

void UiToggle::OnDisable() {
    if (UiItem* item = item_.Get()) item->clickEvent.Unsubscribe(clickSubscription_);
    clickSubscription_ = 0;
}

void UiToggle::SetOn(bool on) {
    if (UiToggleGroup* g = group_.Get()) {
        if (on && !isOn) g->Select(g->IndexOf(*this));
        return;  // turning the selected toggle off would leave the group empty
    }
    Apply(on, false);
}

void UiToggle::Clicked() {
    if (UiToggleGroup* g = group_.Get()) {
        g->Pick(*this);
        return;
    }
    Apply(!isOn, true);
}

void UiToggle::Apply(bool on, bool notify) {
    // Compared before isOn is overwritten. The state objects are set even without a change, so
    // Awake brings them in line with the loaded value.
    bool changed = on != isOn;
    isOn = on;
    if (GameObject* o = onState.Get()) o->SetActive(on);
    if (GameObject* o = offState.Get()) o->SetActive(!on);
    if (!notify || !changed) return;
    changeEvent.Emit();
    onChange.Run(gameObject());
}

int UiToggleGroup::IndexOf(const UiToggle& toggle) const {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i].Get() == &toggle) return static_cast<int>(i);
    return -1;
}

void UiToggleGroup::Awake() {
    Adopt();
}

void UiToggleGroup::Adopt() {
    // Repeated on each Select, so a toggle added to the list later joins the group then.
    for (auto& t : toggles)
        if (UiToggle* toggle = t.Get()) toggle->group_ = Ref<UiToggleGroup>(this);
    if (toggles.empty()) return;
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(toggles.size())) {
        Log().error("{}: selected index {} is outside the group's {} toggles; the first is selected",
                    gameObject().name(), selectedIndex, toggles.size());
        selectedIndex = 0;
    }
    for (size_t i = 0; i < toggles.size(); ++i)
        if (UiToggle* toggle = toggles[i].Get()) toggle->Apply(static_cast<int>(i) == selectedIndex, false);
}

int UiToggleGroup::SelectedIndex() const {
    return toggles.empty() ? -1 : selectedIndex;
}

UiToggle* UiToggleGroup::Selected() const {
    int i = SelectedIndex();
    return i < 0 ? nullptr : toggles[static_cast<size_t>(i)].Get();
}

void UiToggleGroup::Select(int index) {
    if (index < 0 || index >= static_cast<int>(toggles.size())) {
        Log().error("{}: no toggle {} in the group", gameObject().name(), index);
        return;
    }
    selectedIndex = index;
    Adopt();
}

void UiToggleGroup::Pick(UiToggle& toggle) {
    int index = IndexOf(toggle);
    if (index < 0 || index == selectedIndex) return;
    // Must be read before selectedIndex changes, because Selected goes by that index.
    UiToggle* previous = Selected();
    selectedIndex = index;
    // The new one turns on first, so a handler of either toggle already sees the final selection.
    toggle.Apply(true, true);
    // The second test covers a toggle listed twice, which would otherwise be turned off again
    // right after being turned on.
    if (previous && previous != &toggle) previous->Apply(false, true);
    changeEvent.Emit();
    onChange.Run(gameObject());
}

}  // namespace engine
