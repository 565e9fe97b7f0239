#pragma once
// Toggle buttons and toggle groups. A UiToggle sits on an object with a UiItem and flips on each click;
// it shows `onState` while on and `offState` while off. In a UiToggleGroup exactly one toggle is on: a
// click on an off toggle selects it and turns the others off; a click on the selected one changes nothing.
// Only the player's clicks notify (handlers, then the bound operation); setting a toggle or a group from
// code changes the look and stays silent, so loading saved settings into a toggle writes nothing back.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

class UiToggleGroup;
class UiItem;

class UiToggle : public Behaviour<UiToggle> {
  public:
    static constexpr std::string_view kTypeName = "UiToggle";
    template <class V>
    void Fields(V& v) {
        v("isOn", isOn);
        v("onState", onState);
        v("offState", offState);
        v("onChange", onChange);
    }

    bool isOn = false;
    Ref<GameObject> onState;   // shown while on (may be unset)
    Ref<GameObject> offState;  // shown while off (may be unset)
    UiCall onChange;
    UiEvent changeEvent;  // the player changed the toggle

    bool IsOn() const { return isOn; }
    // Sets the state from code (no notification). In a group, turning one on selects it; turning the
    // selected one off is refused.
    void SetOn(bool on);
    UiToggleGroup* group() const { return group_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    friend class UiToggleGroup;
    void Subscribe(bool report);
    void Clicked();
    void Apply(bool on, bool notify);
    Ref<UiToggleGroup> group_;
    Ref<UiItem> item_;
    int clickSubscription_ = 0;
};

class UiToggleGroup : public Behaviour<UiToggleGroup> {
  public:
    static constexpr std::string_view kTypeName = "UiToggleGroup";
    template <class V>
    void Fields(V& v) {
        v("toggles", toggles);
        v("selectedIndex", selectedIndex);
        v("onChange", onChange);
    }

    std::vector<Ref<UiToggle>> toggles;  // the group's buttons; the selected index counts in this order
    int selectedIndex = 0;
    UiCall onChange;
    UiEvent changeEvent;  // the player selected another toggle

    // Index of the selected toggle; -1 when the group has none.
    int SelectedIndex() const;
    UiToggle* Selected() const;
    // Selects from code (no notification); an index out of range is logged and ignored.
    void Select(int index);

    void Awake() override;

  private:
    friend class UiToggle;
    void Pick(UiToggle& toggle);  // the player's click
    void Adopt();
    int IndexOf(const UiToggle& toggle) const;
};

}  // namespace engine
