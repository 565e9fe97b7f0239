#pragma once
// CharacterShopItem: one hero of the hero shop, with its animated figure, name and description, in one
// of five states: the chosen hero (the chosen marker), owned (the choose control), locked behind a story
// stage (the lock marker and what clears it), for sale (the buy control with the price), or for sale
// beyond the player's money (the unaffordable price control). A hero whose condition is met (none, or a
// beaten stage) is unlocked by the entry itself the moment it is shown. The view control opens the hero
// information.
//
// While it is for sale the entry follows its price currency, so its buy controls follow the money; once
// owned it follows the chosen hero instead.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class CharacterShopItem : public engine::Behaviour<CharacterShopItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "CharacterShopItem";
    template <class V>
    void Fields(V& v) {
        v("characterPoint", characterPoint);
        v("moneyIcon", moneyIcon);
        v("buyButton", buyButton);
        v("disableButton", disableButton);
        v("lockButton", lockButton);
        v("selectButton", selectButton);
        v("selectedEffect", selectedEffect);
        v("titleText", titleText);
        v("descText", descText);
        v("priceText", priceText);
        v("requireText", requireText);
        v("heroIcon", heroIcon);
    }
    static void Methods(engine::MethodTable<CharacterShopItem>& m) {
        m.Add<&CharacterShopItem::OnBuy>("OnBuy");
        m.Add<&CharacterShopItem::OnSelect>("OnSelect");
        m.Add<&CharacterShopItem::OnView>("OnView");
    }

    // Set in the template.
    engine::Ref<engine::Transform> characterPoint;  // where the hero's figure stands
    engine::Ref<engine::SpriteRenderer> moneyIcon;  // the price currency's small icon
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> disableButton;  // the price the player cannot afford yet
    engine::Ref<engine::GameObject> lockButton;
    engine::Ref<engine::GameObject> selectButton;
    engine::Ref<engine::GameObject> selectedEffect;  // marks the chosen hero
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> requireText;
    engine::Ref<engine::SpriteRenderer> heroIcon;  // the hero's icon, shown when its entry names one

    // Run time, from the hero's settings entry.
    int characterId = 0;
    std::string names = "???";
    std::string description = "???";
    engine::TemplateRef characterTemplate;  // the hero's fighter template
    UnlockCondition unlockType = UnlockCondition::None;
    int stageValue = 0;
    CurrencyType priceType = CurrencyType::Coin;
    int price = 0;
    bool isUnlocked = false;  // the hero is owned: read at set-up, set by OnUnlock

    // Binds the entry to a hero and shows it; a hero outside the roster leaves it inert (logged once).
    void Setup(int hero);
    // Shows the entry's state, unlocking the hero when its condition is met.
    void Refresh() override;
    // Sets and shows the price currency's icon.
    void ShowMoneyIcon() { ShopItem::ShowMoneyIcon(moneyIcon.Get(), priceType); }
    // Makes the hero owned, saved and counted once; true when it did (not before set-up, nor again).
    bool OnUnlock();
    // The buy control: spends the price, marks the hero owned and announced, makes it the chosen hero.
    // Nothing unless the hero is still for sale and affordable.
    void OnBuy();
    // The choose control: an owned hero becomes the chosen hero, saved and announced.
    void OnSelect();
    // The view control: opens the hero information.
    void OnView();

    // The requirement texts of a locked hero.
    static std::string UnlockRequirement(int stage) {
        return "Clear Stage " + std::to_string(stage) + " to Unlock";
    }
    static std::string BuyRequirement(int stage) {
        return "Clear Stage " + std::to_string(stage) + " to Buy";
    }

  protected:
    Events ListenedEvents() const override;

  private:
    // Shows the controls of the entry's state after every control was hidden; true when it unlocked
    // the hero on the spot, so the entry has to be shown again as owned.
    bool ShowState();
    void ShowForSale();
    // Whether the hero may be bought now: set up, not owned, offered for money and affordable.
    bool CanBuy() const;
};

}  // namespace game
