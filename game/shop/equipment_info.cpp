#include "game/shop/equipment_info.h"

#include "engine/core/log.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {
void NotYetShown(std::string_view opener) {
    engine::LogOnce(spdlog::level::warn, "EquipmentInfo: " + std::string(opener) + " has no panel to fill");
}
}  // namespace

void EquipmentInfo::ShowInfo(int) {
    NotYetShown("ShowInfo");
}
void EquipmentInfo::ShowBuy(int) {
    NotYetShown("ShowBuy");
}
void EquipmentInfo::ShowManage(int) {
    NotYetShown("ShowManage");
}
void EquipmentInfo::ShowSell(int) {
    NotYetShown("ShowSell");
}
void EquipmentInfo::ShowUpgrade(int) {
    NotYetShown("ShowUpgrade");
}

void EquipmentInfo::Hide() {
    Scene::TriggerEvent(SceneEvent::HideEquipmentInfo);
}

}  // namespace game
