#pragma once
// A recorder of the equipment events in the order the scene raised them, for the equipment views built
// on the bare menu scene controller.
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/ui/scene/scene.h"
#include "menu_test_scene.h"

namespace equipment_test {

class EventLog : public engine::Behaviour<EventLog, testing_support::SceneEventRecorder> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentTestEventLog";
    template <class V>
    void Fields(V&) {}

  protected:
    bool Hears(game::SceneEvent event) const override {
        using E = game::SceneEvent;
        return OneOf(event, {E::UpdateEquipment, E::UpdateCharacter, E::EquipEquipment});
    }
};

}  // namespace equipment_test
