#pragma once
// StatusShopItem: one entry of the status shop. It shows one stat of the chosen hero (its name, icon,
// level and the hero's value of it) with the price of the next level and the face of the upgrade button
// that fits: upgrade, cannot afford, or top level. Its upgrade button raises the stat one level, paid
// in the stat's currency or with one of the hero's status points, as the status settings say.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class StatusShopItem : public engine::Behaviour<StatusShopItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "StatusShopItem";
    static constexpr const char* kUpgradeNotice = "Upgrade Complete";
    static constexpr float kNoticeSeconds = 1;

    template <class V>
    void Fields(V& v) {
        v("statusIcon", statusIcon);
        v("moneyIcon", moneyIcon);
        v("upgradeButton", upgradeButton);
        v("disableButton", disableButton);
        v("maxLevelButton", maxLevelButton);
        v("titleText", titleText);
        v("descText", descText);
        v("levelText", levelText);
        v("priceText", priceText);
    }
    static void Methods(engine::MethodTable<StatusShopItem>& m) {
        m.Add<&StatusShopItem::OnUpgrade>("OnUpgrade");
    }

    engine::Ref<engine::SpriteRenderer> statusIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::GameObject> maxLevelButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::TextMesh> priceText;

    int statusId = 0;  // the entry's StatusType
    std::string names = "???";
    std::string iconName;
    int level = 0;  // the chosen hero's saved level of the stat
    int maxLevel = 0;
    CostType upgradeType = CostType::Money;
    CurrencyType priceType = CurrencyType::Coin;
    int price = 0;  // of the next level, as the latest redraw worked it out

    // Binds the entry to one stat; a stat outside the status settings leaves it unready (logged once).
    void Setup(int statusType);
    // Re-reads the hero's level and the price, then sets every text and the button face.
    void Refresh() override;
    // The upgrade button.
    void OnUpgrade();

  protected:
    Events ListenedEvents() const override;

  private:
    // Reads the chosen hero's level of the stat and the price of its next level.
    void ReadLevel();
    void OnUpgradeByMoney();
    void OnUpgradeByPoint();
    // The counter, the notice, then the events: the end every paid upgrade shares.
    void Announce(SceneEvent costEvent);
};

}  // namespace game
