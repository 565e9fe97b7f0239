#pragma once
// LevelShopItem: the base of the status and skill shop entries, which sell the chosen hero's next level
// of something (a stat, a skill) for money or for one of the hero's points. It holds the controls and
// values both show, and the button face both choose.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class LevelShopItem : public ShopItem {
  public:
    static constexpr const char* kUpgradeNotice = "Upgrade Complete";
    static constexpr float kNoticeSeconds = 1;

    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::GameObject> maxLevelButton;
    engine::Ref<engine::TextMesh> titleText;  // may be absent
    engine::Ref<engine::TextMesh> descText;   // may be absent
    engine::Ref<engine::TextMesh> levelText;  // may be absent
    engine::Ref<engine::TextMesh> priceText;

    std::string names = "???";
    std::string iconName;
    int level = 0;  // the chosen hero's saved level
    int maxLevel = 0;
    CostType upgradeType = CostType::Money;
    CurrencyType priceType = CurrencyType::Coin;
    int price = 0;  // of the next level, as the latest redraw worked it out

  protected:
    // The fields after the entry's own icon, in the order both entries' field lists name them.
    template <class V>
    void LevelFields(V& v) {
        v("moneyIcon", moneyIcon);
        v("upgradeButton", upgradeButton);
        v("disableButton", disableButton);
        v("maxLevelButton", maxLevelButton);
        v("titleText", titleText);
        v("descText", descText);
        v("levelText", levelText);
        v("priceText", priceText);
    }

    // Hides the button faces and the price.
    void HideFaces();
    // Shows the face that fits after HideFaces: top level; else, paid with a point, upgrade when the
    // hero has one (heroPoints() is read only then); else the price with upgrade when affordable.
    template <class Points>
    void ShowFace(Points heroPoints) {
        if (level >= maxLevel)
            Show(maxLevelButton.Get());
        else if (upgradeType == CostType::Point)
            Show(heroPoints() >= 1 ? upgradeButton.Get() : disableButton.Get());
        else
            ShowPrice(upgradeButton.Get(), disableButton.Get(), moneyIcon.Get(), priceText.Get(), priceType,
                      price);
    }
};

}  // namespace game
