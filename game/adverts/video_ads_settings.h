#pragma once
// The rewarded-video service's account and logging settings (assets/Resources/VideoAdsSettings.asset):
// the game id the service is started with, whether test adverts are asked for (honoured only in a
// development build), and which of the service's own log levels are shown.
#include <string>
#include <string_view>

#include "engine/core/settings_asset.h"

namespace game {

struct VideoAdsSettings : engine::SettingsAsset<VideoAdsSettings> {
    static constexpr std::string_view SettingsAssetName = "VideoAdsSettings";

    // The studio's game ids with the advert service.
    static constexpr const char* defaultIosGameId = "4736283";
    static constexpr const char* defaultAndroidGameId = "4736282";

    template <class V>
    void Fields(V& v) {
        v("iosGameId", iosGameId);
        v("androidGameId", androidGameId);
        v("enableTestMode", enableTestMode);
        v("showInfoLogs", showInfoLogs);
        v("showDebugLogs", showDebugLogs);
        v("showWarningLogs", showWarningLogs);
        v("showErrorLogs", showErrorLogs);
    }

    std::string iosGameId = defaultIosGameId;          // kept for an iOS build; this build does not read it
    std::string androidGameId = defaultAndroidGameId;  // the id the service is started with
    bool enableTestMode = true;
    bool showInfoLogs = false;
    bool showDebugLogs = false;
    bool showWarningLogs = true;
    bool showErrorLogs = true;
};

}  // namespace game
