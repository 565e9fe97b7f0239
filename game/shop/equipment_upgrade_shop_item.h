#pragma once
// EquipmentUpgradeShopItem: one piece the chosen hero wears, offered for upgrading. It shows the piece's
// name, icon and rarity colour, its base stat at its level, a level badge once upgraded, and one of
// three states: upgradable (the upgrade control with the next level's price and the currency's icon),
// too expensive (the disabled control with the price) or at the highest level (the max-level control).
// An upgrade is paid whether or not it succeeds; a failure may cost a level.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class EquipmentUpgradeShopItem : public engine::Behaviour<EquipmentUpgradeShopItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentUpgradeShopItem";
    template <class V>
    void Fields(V& v) {
        v("equipmentIcon", equipmentIcon);
        v("moneyIcon", moneyIcon);
        v("rarityBg", rarityBg);
        v("upgradeBg", upgradeBg);
        v("upgradeButton", upgradeButton);
        v("disableButton", disableButton);
        v("maxLevelButton", maxLevelButton);
        v("titleText", titleText);
        v("descText", descText);
        v("priceText", priceText);
        v("levelText", levelText);
    }
    static void Methods(engine::MethodTable<EquipmentUpgradeShopItem>& m) {
        m.Add<&EquipmentUpgradeShopItem::OnView>("OnView");
        m.Add<&EquipmentUpgradeShopItem::OnUpgrade>("OnUpgrade");
    }

    static constexpr const char* kSuccessText = "Upgrade Success";
    static constexpr const char* kPunishText = "Upgrade Fail & Punish";
    static constexpr const char* kFailText = "Upgrade Fail";
    static constexpr float kNoticeSeconds = 1;

    engine::Ref<engine::SpriteRenderer> equipmentIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::SpriteRenderer> rarityBg;   // tinted with the rarity's colour
    engine::Ref<engine::SpriteRenderer> upgradeBg;  // behind the level badge, tinted the same
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::GameObject> maxLevelButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> levelText;

    int inventoryId = 0;  // the piece's inventory slot
    int equipmentId = 0;  // read from that slot by Setup
    std::string names = "???";
    std::string iconName;
    EquipmentRarity rarity = EquipmentRarity::Common;
    int maxLevel = 0;                             // the settings' highest upgrade level
    CurrencyType priceType = CurrencyType::Coin;  // the settings' upgrade currency
    int upgradeLevel = 0;                         // read by every Refresh
    int price = 0;                                // of the next upgrade, by every Refresh

    // Fills the item for the piece in an inventory slot and makes it ready; a slot that does not hold a
    // known piece leaves it as it was (not ready) and logs once.
    void Setup(int inventoryIndex);
    // Reads the level and price, then shows the stat, the badge and the state's control.
    void Refresh() override;
    // The price currency's mini icon on moneyIcon, shown.
    void ShowMoneyIcon();
    // Opens the piece's information in its upgrade mode.
    void OnView();
    // Pays and tries one upgrade (a failure may cost a level), says how it went, saves, raises the
    // currency's event and UpdateCharacter, and opens the piece's information in its upgrade mode.
    void OnUpgrade();

    // The slot still holds the piece this item was set up for.
    bool HoldsShownPiece() const;

  protected:
    // The upgrade currency's update event.
    Events ListenedEvents() const override;

  private:
    // The notice of one try: the upgrade roll, then, after a failure, the level-loss roll.
    const char* TryUpgrade() const;
};

}  // namespace game
