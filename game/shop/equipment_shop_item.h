#pragma once
// EquipmentShopItem: one offer of the equipment shop. It shows a piece's name, its base stat and its
// icon on a background of its rarity's colour, and one of three states: buyable (the buy control with
// the price and the currency's icon), too expensive (the disabled control with the price) or locked
// (the lock control). The view control opens the piece's information in its buying mode. A purchase
// puts a new copy of the piece, unworn and not upgraded, into the lowest blank inventory slot.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class EquipmentShopItem : public engine::Behaviour<EquipmentShopItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentShopItem";
    template <class V>
    void Fields(V& v) {
        v("equipmentIcon", equipmentIcon);
        v("moneyIcon", moneyIcon);
        v("rarityBg", rarityBg);
        v("buyButton", buyButton);
        v("disableButton", disableButton);
        v("lockButton", lockButton);
        v("viewButton", viewButton);
        v("titleText", titleText);
        v("descText", descText);
        v("priceText", priceText);
        v("requireText", requireText);
    }
    static void Methods(engine::MethodTable<EquipmentShopItem>& m) {
        m.Add<&EquipmentShopItem::OnView>("OnView");
        m.Add<&EquipmentShopItem::OnBuy>("OnBuy");
    }

    static constexpr const char* kBuyCompleteText = "Buy Complete";
    static constexpr const char* kInventoryFullText = "Inventory full !!";
    static constexpr float kNoticeSeconds = 1;

    engine::Ref<engine::SpriteRenderer> equipmentIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::SpriteRenderer> rarityBg;  // tinted with the rarity's colour
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::GameObject> lockButton;
    engine::Ref<engine::GameObject> viewButton;  // always shown
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> requireText;

    // Copied from the piece's settings entry by Setup.
    int equipmentId = 0;
    std::string names = "???";
    std::string iconName;
    EquipmentRarity rarity = EquipmentRarity::Common;
    UnlockCondition unlockType = UnlockCondition::None;
    int stageValue = 0;
    CurrencyType priceType = CurrencyType::Coin;
    int price = 0;

    // Fills the offer for one piece and makes it ready; a piece outside the settings leaves it as it
    // was (not ready) and logs once.
    void Setup(int pieceId);
    // Hides every state control, then shows the one the lock, the wallet and the price call for.
    void Refresh() override;
    // The price currency's mini icon on moneyIcon, shown.
    void ShowMoneyIcon();
    // Opens the piece's information in its buying mode.
    void OnView();
    // Buys one copy: pays, saves the wallet, puts the piece into the lowest blank slot, saves the
    // inventory, says so, then raises the currency's event and UpdateEquipment.
    void OnBuy();

    // Not yet for sale at the story's progress.
    bool IsLocked() const;

  protected:
    // The price currency's update event.
    Events ListenedEvents() const override;
};

}  // namespace game
