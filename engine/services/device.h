#pragma once
// Device services: whether this run has a window, app information, the preferred locale, the
// development-build flag and vibration (SDL haptics when a device has one; counted either way).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/settings_asset.h"

namespace engine {

// The app's name, version and package id, and the store page its links point at.
struct AppSettings : SettingsAsset<AppSettings> {
    static constexpr std::string_view SettingsAssetName = "AppSettings";
    template <class V>
    void Fields(V& v) {
        v("appName", appName);
        v("version", version);
        v("packageId", packageId);
        v("storeAppDetailsAddress", storeAppDetailsAddress);
    }
    std::string appName = "Brawl";
    std::string version = "1.0.0";
    std::string packageId = "com.studio.brawl";
    // The store's app-details page; the app id goes after it as the query value of `id`.
    std::string storeAppDetailsAddress = "https://play.google.com/store/apps/details?id=";
};

struct AppInfo {
    std::string name;
    std::string version;
    std::string packageId;
};

class Device {
  public:
    // True when nothing is shown on a screen: no window service, or one drawing offscreen.
    static bool IsHeadless();
    // Tests and the runner: force headless (true) or windowed (false); nullopt follows the window.
    static void SetHeadless(std::optional<bool> headless);

    static AppInfo App();
    // The user's first preferred locale as "en-US" (language, then region when known); "en-US" when none.
    static std::string Locale();
    // A development build (compiled without NDEBUG) unless overridden.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(std::optional<bool> development);

    // Vibrates the device briefly; headless it only counts.
    static void Vibrate(int milliseconds = 400);
    // Vibrations asked for since the start (or the last reset).
    static int VibrationCount();
    static void ResetVibrationCount();
};

}  // namespace engine
