/*
 * Adds VideoAdsHelper to the shared ComponentRegistry as a known component type.
 */
#include "game/adverts/register.h"

#include "engine/core/component_type.h"
#include "game/adverts/video_ads_helper.h"

namespace game {

void RegisterAdvertComponents() {
    engine::ComponentRegistry::Instance().Register<VideoAdsHelper>();
}

}  // namespace game
