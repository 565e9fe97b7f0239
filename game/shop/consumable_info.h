#pragma once
// ConsumableInfo: the one panel of a scene that describes a consumable in full: name, description, kind
// in capitals, the units held against the most the player may hold (3/10), and icon. Other views open
// it with Show, which fills the panel and raises ShowConsumableInfo, on which the main scene shows it.
// The panel is never refreshed on its own: while it is shown, any change of the held consumables
// closes it.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/roster/panel_instance.h"

namespace game {

class ConsumableInfo : public engine::Behaviour<ConsumableInfo> {
  public:
    static constexpr std::string_view kTypeName = "ConsumableInfo";
    template <class V>
    void Fields(V& v) {
        v("consumableIcon", consumableIcon);
        v("titleText", titleText);
        v("descText", descText);
        v("typeText", typeText);
        v("amountText", amountText);
    }

    // What the icon shows for a consumable without an icon of its own, and where the icon draws.
    static constexpr const char* kDefaultIconName = "consumable-default";
    static constexpr const char* kIconSortingLayer = "Popup";
    static constexpr int kIconOrder = 3;

    engine::Ref<engine::SpriteRenderer> consumableIcon;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> typeText;
    engine::Ref<engine::TextMesh> amountText;

    int consumableId = 0;
    std::string names = "???";
    std::string description;
    std::string iconName;
    FireKind consumableType = FireKind::Bullet;
    int amount = 0;     // units held when the panel was filled
    int maxAmount = 0;  // the consumable's limit

    // The panel of the running scene, or nullptr.
    static ConsumableInfo* Get() { return PanelInstance(instance_); }
    // Fills the panel for a consumable, then raises ShowConsumableInfo; without a panel in the scene, or
    // for an id outside the settings, it does nothing (logged once).
    static void Show(int id);
    // Raises HideConsumableInfo.
    static void Hide();
    // Fills the panel for a consumable; an id outside the settings leaves it as it was and returns
    // false (logged once).
    bool Refresh(int id);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The UpdateConsumable listener.
    void HideOnChange() { Hide(); }

    static inline engine::CurrentInstance<ConsumableInfo> instance_;
};

}  // namespace game
