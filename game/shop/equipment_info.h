#pragma once
// EquipmentInfo: the one panel of a scene that shows a single piece of equipment in detail and offers
// what can be done with it now: read only (a stage reward), buy (a shop offer), and for an owned piece
// put on or take off, sell or upgrade. Other views open it through the five Show operations; the panel
// fills itself and raises ShowEquipmentInfo, on which the main scene shows it.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/enum.h"
#include "game/roster/panel_instance.h"

namespace game {

class EquipmentInfo : public engine::Behaviour<EquipmentInfo> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentInfo";

    ENGINE_NESTED_ENUM(EquipmentInfoMode, Info = 0, Manage = 1, Buy = 2, Sell = 3, Upgrade = 4)

    template <class V>
    void Fields(V&) {}

    // The panel of the running scene, or nullptr.
    static EquipmentInfo* Get() { return PanelInstance(instance_); }

    // Each fills the panel in its mode and raises ShowEquipmentInfo; without a panel in the scene it
    // does nothing (logged once).
    static void ShowInfo(int equipmentId);
    static void ShowBuy(int equipmentId);
    static void ShowManage(int inventoryId);
    static void ShowSell(int inventoryId);
    static void ShowUpgrade(int inventoryId);
    // Raises HideEquipmentInfo.
    static void Hide();

  private:
    static inline engine::CurrentInstance<EquipmentInfo> instance_;
};

}  // namespace game
