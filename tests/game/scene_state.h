#pragma once
// What each test of the real scenes starts and ends with: an empty store, no advert answers waiting and
// the save's statics as they are before anything is loaded.
#include "engine/platform/key_value_store.h"
#include "engine/services/adverts.h"
#include "game/data/game_data_fixture.h"

namespace game::testing {

inline void ResetSceneState() {
    engine::KeyValueStore::Instance().Reset();
    engine::Adverts::Reset();
    ResetGameData();
}

}  // namespace game::testing
