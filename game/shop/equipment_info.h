#pragma once
// EquipmentInfo: the one panel of a scene that shows a single piece of equipment in detail and offers
// what can be done with it now: read only (a stage reward), buy (a shop offer), and for an owned piece
// put on or take off, sell or upgrade. Other views open it through the five Show operations; the panel
// fills itself and raises ShowEquipmentInfo, on which the main scene shows it.
//
// Every button acts only on a filled panel (isReady) and tests again what showed it: the lock, the
// money, the room in the inventory, and that the inventory entry still holds the piece shown. An action
// spends, saves and announces itself within one frame, so the store keeps all of it or none. Buying,
// selling, putting on and taking off raise UpdateEquipment, which closes the panel; an upgrade keeps it
// open and shows the new level.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/roster/panel_instance.h"

namespace game {

class EquipmentInfo : public engine::Behaviour<EquipmentInfo> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentInfo";

    ENGINE_NESTED_ENUM(EquipmentInfoMode, Info = 0, Manage = 1, Buy = 2, Sell = 3, Upgrade = 4)

    // The notices of the actions, and how long each stays fully shown.
    static constexpr const char* kBuyNotice = "Buy Complete";
    static constexpr const char* kSellNotice = "Sell Complete";
    static constexpr const char* kUpgradeSuccessNotice = "Upgrade Success";
    static constexpr const char* kUpgradePunishNotice = "Upgrade Fail & Punish";
    static constexpr const char* kUpgradeFailNotice = "Upgrade Fail";
    static constexpr float kNoticeSeconds = 1;
    // The icon of a piece whose own icon is "null".
    static constexpr const char* kDefaultIcon = "equipment-default";

    template <class V>
    void Fields(V& v) {
        v("equipmentIcon", equipmentIcon);
        v("moneyIcon", moneyIcon);
        v("equipButton", equipButton);
        v("unequipButton", unequipButton);
        v("buyButton", buyButton);
        v("buyDisableButton", buyDisableButton);
        v("sellButton", sellButton);
        v("upgradeButton", upgradeButton);
        v("upgradeDisableButton", upgradeDisableButton);
        v("lockButton", lockButton);
        v("maxLevelButton", maxLevelButton);
        v("titleText", titleText);
        v("descText", descText);
        v("bonusText", bonusText);
        v("priceText", priceText);
        v("rarityText", rarityText);
        v("typeText", typeText);
        v("levelText", levelText);
        v("rarityBg", rarityBg);
        v("upgradeBg", upgradeBg);
    }
    static void Methods(engine::MethodTable<EquipmentInfo>& m);

    // Editor parts. The disabled, lock and max-level buttons only show; the panel has no handler for them.
    engine::Ref<engine::SpriteRenderer> equipmentIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::GameObject> equipButton;
    engine::Ref<engine::GameObject> unequipButton;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> buyDisableButton;
    engine::Ref<engine::GameObject> sellButton;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::GameObject> upgradeDisableButton;
    engine::Ref<engine::GameObject> lockButton;
    engine::Ref<engine::GameObject> maxLevelButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> bonusText;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> rarityText;
    engine::Ref<engine::TextMesh> typeText;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::SpriteRenderer> rarityBg;
    engine::Ref<engine::SpriteRenderer> upgradeBg;

    // Run time: what the last filling shows.
    EquipmentInfoMode mode = EquipmentInfoMode::Info;
    int inventoryId = -1;  // the owned piece's inventory entry; -1 in Info and Buy
    int equipmentId = 0;
    std::string names = "???";
    std::string iconName;
    int upgradeLevel = 0;
    int maxLevel = 0;  // the highest upgrade level in Upgrade, else 0
    EquipmentRarity rarity = EquipmentRarity::Common;
    EquipmentSlotType type = EquipmentSlotType::Armor;
    UnlockCondition unlockType = UnlockCondition::None;
    int stageValue = 0;
    CurrencyType priceType = CurrencyType::Coin;
    int price = 0;
    int equipSlot = -1;  // the wear slot of the owned piece; -1 when not worn
    bool isEquip = false;
    bool isReady = false;

    // The panel of the running scene, or nullptr.
    static EquipmentInfo* Get() { return PanelInstance(instance_); }

    // Each fills the panel in its mode and raises ShowEquipmentInfo; without a panel in the scene it
    // does nothing (logged once), and a piece or entry missing from its table leaves the panel shut.
    static void ShowInfo(int equipmentId);
    static void ShowBuy(int equipmentId);
    static void ShowManage(int inventoryId);
    static void ShowSell(int inventoryId);
    static void ShowUpgrade(int inventoryId);
    // Makes the panel inert and raises HideEquipmentInfo. A hide the main scene drops because the
    // panel is still animating is raised again once the animation has ended, so a close always closes.
    static void Hide();

    // Fills the panel in a mode from equipmentId (Info, Buy) or inventoryId (the others); true when
    // filled. A piece or entry missing from its table is logged once and leaves the panel not ready.
    bool Refresh(EquipmentInfoMode shownMode);

    // The buttons. Each does nothing until the panel is filled, and nothing unless what showed it
    // still holds.
    void OnBuy();
    void OnEquip();
    void OnUnequip();
    void OnSell();
    void OnUpgrade();

    // True while a Beat offer is out of reach: the story has not passed the stage it names.
    bool IsLocked() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    static void Open(EquipmentInfoMode shownMode, int argument);
    // The UpdateEquipment listener, and the close control.
    void HideListener() { Hide(); }
    // Copies the mode's values; false when the piece or entry is missing.
    bool ReadValues(EquipmentInfoMode shownMode);
    void ShowTexts();
    void ShowButtons();
    // Whether the inventory entry at inventoryId still holds the piece shown.
    bool HoldsShownPiece() const;
    // Whether the panel's dialog is up and not on its way out.
    bool DialogStillShown() const;

    engine::Ref<engine::GameObject> dialog_;  // the animated element the panel sits in, when there is one
    bool hidePending_ = false;

    static inline engine::CurrentInstance<EquipmentInfo> instance_;
};

}  // namespace game
