#pragma once
// The addresses of the game's social pages, as configuration of this build.
#include <string>
#include <string_view>

#include "engine/core/settings_asset.h"

namespace game {

struct LinkSettings : engine::SettingsAsset<LinkSettings> {
    static constexpr std::string_view SettingsAssetName = "LinkSettings";
    template <class V>
    void Fields(V& v) {
        v("facebookPageLink", facebookPageLink);
        v("twitterPageLink", twitterPageLink);
    }
    std::string facebookPageLink = "https://www.facebook.com/brawlstudio.brawl";
    std::string twitterPageLink = "https://twitter.com/brawlstudio";
};

}  // namespace game
