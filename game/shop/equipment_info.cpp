/*
 * Drives the equipment panel through filling, acting and closing. The Show operations meet in
 * Open, which stores the id and calls Refresh; ReadValues copies the piece's values, then
 * ShowTexts and ShowButtons draw from those copies. The button handlers compare the copies with
 * the live GameData before they change it, then save and raise events. UpdateEquipment comes back
 * to the panel as a Hide, and Update repeats a hide that did not take effect while the dialog was
 * animating.
 */
#include "game/shop/equipment_info.h"

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_animation.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/item_listing.h"
#include "game/shop/shop_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/part_helpers.h"
#include "game/ui/widgets/stage_info_item.h"

namespace game {

using data_checks::At;
using Mode = EquipmentInfo::EquipmentInfoMode;

namespace {

std::string UpperCase(std::string_view name) {
    std::string upper(name);
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the step through unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Tells which kind of number a mode works from: an index into GameData::equipments when true, an
// equipment id when false. Open and ReadValues must agree on this, so both ask here.
bool OwnsPiece(Mode mode) {
    return mode == Mode::Manage || mode == Mode::Sell || mode == Mode::Upgrade;
}

}  // namespace

void EquipmentInfo::Methods(engine::MethodTable<EquipmentInfo>& m) {
    m.Add<&EquipmentInfo::OnBuy>("OnBuy");
    m.Add<&EquipmentInfo::OnEquip>("OnEquip");
    m.Add<&EquipmentInfo::OnUnequip>("OnUnequip");
    m.Add<&EquipmentInfo::OnSell>("OnSell");
    m.Add<&EquipmentInfo::OnUpgrade>("OnUpgrade");
    // Bound under the name Hide, so a close control and the UpdateEquipment event take the same
    // path.
    m.Add<&EquipmentInfo::HideListener>("Hide");
}

// ---- Opening and closing ----

void EquipmentInfo::ShowInfo(int equipmentId) {
    Open(Mode::Info, equipmentId);
}
void EquipmentInfo::ShowBuy(int equipmentId) {
    Open(Mode::Buy, equipmentId);
}
void EquipmentInfo::ShowManage(int inventoryId) {
    Open(Mode::Manage, inventoryId);
}
void EquipmentInfo::ShowSell(int inventoryId) {
    Open(Mode::Sell, inventoryId);
}
void EquipmentInfo::ShowUpgrade(int inventoryId) {
    Open(Mode::Upgrade, inventoryId);
}

void EquipmentInfo::Open(EquipmentInfoMode shownMode, int argument) {
    EquipmentInfo* panel = Get();
    if (!panel) {
        engine::LogOnce(spdlog::level::warn, "EquipmentInfo: no equipment information panel in this scene");
        return;
    }
    panel->isReady = false;
    panel->hidePending_ = false;  // an opening wins over a hide still waiting for the animation
    if (OwnsPiece(shownMode))
        panel->inventoryId = argument;
    else
        panel->equipmentId = argument;
    // A failed filling raises no event. The old texts stay as they were, but isReady is already
    // false, so the buttons do nothing.
    if (!panel->Refresh(shownMode)) return;
    Scene::TriggerEvent(SceneEvent::ShowEquipmentInfo);
}

void EquipmentInfo::Hide() {
    EquipmentInfo* panel = Get();
    if (panel) panel->isReady = false;
    // Raised even without a panel, so listeners still hear the request to close.
    Scene::TriggerEvent(SceneEvent::HideEquipmentInfo);
    // Looked at only after the event: if a listener has started the hide by now, DialogStillShown
    // is false and nothing is left to repeat.
    if (panel) panel->hidePending_ = panel->DialogStillShown();
}

bool EquipmentInfo::DialogStillShown() const {
    const engine::GameObject* dialog = dialog_.Get();
    // Without an animated parent there is no dialog to watch, so the answer is false and the hide
    // is raised just once.
    if (!dialog || !dialog->activeInHierarchy()) return false;
    const auto* animation = dialog->GetComponent<engine::UiAnimation>();
    return !(animation && animation->IsHiding());
}

void EquipmentInfo::Awake() {
    instance_.Set(*this);
    // The reward tile sits on a floor below the shop, so the panel hands it the way to open.
    StageInfoItem::showEquipmentInfo = &EquipmentInfo::ShowInfo;
    if (auto* animation = gameObject().GetComponentInParent<engine::UiAnimation>())
        dialog_ = &animation->gameObject();
}

void EquipmentInfo::OnEnable() {
    Scene::AddListener<&EquipmentInfo::HideListener>(SceneEvent::UpdateEquipment, *this);
}

void EquipmentInfo::OnDisable() {
    Scene::RemoveListener<&EquipmentInfo::HideListener>(SceneEvent::UpdateEquipment, *this);
    // Otherwise a hide left waiting would fire after the next enable and close a panel that had
    // just been opened.
    hidePending_ = false;
}

void EquipmentInfo::Update() {
    if (!hidePending_) return;
    const engine::GameObject* dialog = dialog_.Get();
    // Waits for the running animation to end; a missing dialog does not hold the event back.
    if (dialog && engine::UiAnimation::IsAnimating(*dialog)) return;
    // Raised once more: a second refusal is the main scene's to keep, not a reason to retry every frame.
    hidePending_ = false;
    Scene::TriggerEvent(SceneEvent::HideEquipmentInfo);
}

// ---- Filling ----

bool EquipmentInfo::Refresh(EquipmentInfoMode shownMode) {
    // Refresh is public and can be called without Open, so it drops readiness itself; a filling
    // that fails then leaves the buttons inert.
    isReady = false;
    if (!ReadValues(shownMode)) return false;
    // Changes only once the values are read, so mode and the copied values always belong to the
    // same filling.
    mode = shownMode;
    ShowTexts();
    ShowButtons();
    isReady = true;
    return true;
}

bool EquipmentInfo::ReadValues(EquipmentInfoMode shownMode) {
    // The lookups work on locals, and the members are written only after both succeed. A missing
    // piece thus leaves the previous values whole instead of half replaced.
    int piece = equipmentId;
    int level = 0;
    int slot = -1;
    bool worn = false;
    if (OwnsPiece(shownMode)) {
        const GameData::EquipmentData* entry = At(GameData::equipments, inventoryId, "inventory slot");
        if (!entry) return false;
        if (entry->isBlank) {
            engine::LogOnce(spdlog::level::warn, "EquipmentInfo: inventory slot " +
                                                     std::to_string(inventoryId) + " holds no piece to show");
            return false;
        }
        piece = entry->equipmentId;
        level = entry->upgradeLevel;
        slot = entry->equipSlot;
        worn = entry->isEquip;
    }
    const EquipmentSettings::EquipmentDic* d = At(EquipmentSettings::Id(), piece, "equipment");
    if (!d) return false;
    // Clears the index of an earlier owned piece, so HoldsShownPiece is false in Info and Buy.
    if (!OwnsPiece(shownMode)) inventoryId = -1;
    equipmentId = piece;
    upgradeLevel = level;
    equipSlot = slot;
    isEquip = worn;
    maxLevel = shownMode == Mode::Upgrade ? EquipmentSettings::MaxUpgradeLevel() : 0;
    switch (shownMode) {
        case Mode::Sell:
            priceType = CurrencyType::Coin;
            // The sale price is the flat priceSell of the settings: a piece at +5 brings the same
            // as one at +0.
            price = d->priceSell;
            break;
        case Mode::Upgrade:
            priceType = EquipmentSettings::UpgradePriceType();
            // Uses the members equipmentId and upgradeLevel, so it must stay below their
            // assignments or it would price the piece shown before.
            price = GameData::EquipmentUpgradePrice(equipmentId, upgradeLevel);
            break;
        case Mode::Buy:
            priceType = d->priceType;
            price = d->priceBuy;
            break;
        // Info and Manage show no price, so 0 is never displayed.
        default:
            priceType = d->priceType;
            price = 0;
            break;
    }
    names = d->name;
    iconName = d->iconName;
    rarity = d->rarity;
    type = d->type;
    unlockType = d->unlockType;
    stageValue = d->stageValue;
    return true;
}

void EquipmentInfo::ShowTexts() {
    const engine::Color rarityColor = EquipmentSettings::RarityColor(rarity);
    SetText(titleText, names);
    SetText(descText, GameData::EquipmentStatAtLevelText(equipmentId, upgradeLevel));
    SetText(bonusText, GameData::EquipmentBonusText(equipmentId));
    SetText(rarityText, std::string(engine::EnumName(rarity)));
    if (rarityText) rarityText->color = rarityColor;
    SetText(typeText, UpperCase(engine::EnumName(type)));
    if (rarityBg) rarityBg->color = rarityColor;
    if (engine::SpriteRenderer* icon = equipmentIcon.Get()) {
        icon->SetSprite(iconName == "null" ? kDefaultIcon : iconName);
        icon->sortingLayer = "Popup";
        icon->order = 3;
    }
}

void EquipmentInfo::ShowButtons() {
    // Everything is hidden first because the panel is reused: going from Manage to Sell would
    // otherwise leave the equip button beside the sell button.
    for (const engine::Ref<engine::GameObject>* button :
         {&equipButton, &unequipButton, &buyButton, &buyDisableButton, &sellButton, &upgradeButton,
          &upgradeDisableButton, &lockButton, &maxLevelButton})
        SetShown(*button, false);
    SetShown(moneyIcon, false);
    SetShown(priceText, false);
    SetShown(levelText, false);
    SetShown(upgradeBg, false);
    // Level 3 shows the badge in the rarity's colour with the text " +3"; level 0 shows neither.
    if (upgradeLevel > 0) {
        if (upgradeBg) upgradeBg->color = EquipmentSettings::RarityColor(rarity);
        SetShown(upgradeBg, true);
        SetText(levelText, " +" + std::to_string(upgradeLevel));
        SetShown(levelText, true);
    }
    switch (mode) {
        case Mode::Info:
            break;
        case Mode::Manage:
            SetShown(isEquip ? unequipButton : equipButton, true);
            break;
        case Mode::Buy:
            // Leaves before ShowPrice, so a locked offer shows the lock without a price.
            if (IsLocked()) {
                SetShown(lockButton, true);
                break;
            }
            ShopItem::ShowPrice(buyButton.Get(), buyDisableButton.Get(), moneyIcon.Get(), priceText.Get(),
                                priceType, price);
            break;
        case Mode::Sell:
            SetShown(sellButton, true);
            // A sale brings money in, so there is no too expensive state to choose, only an amount
            // to show.
            ShopItem::ShowPriceTag(moneyIcon.Get(), priceText.Get(), priceType, price);
            break;
        case Mode::Upgrade:
            // With a highest level of 10, level 9 still shows a price and level 10 shows the
            // marker alone, although ReadValues has already worked out a price.
            if (upgradeLevel >= maxLevel) {
                SetShown(maxLevelButton, true);
                break;
            }
            ShopItem::ShowPrice(upgradeButton.Get(), upgradeDisableButton.Get(), moneyIcon.Get(),
                                priceText.Get(), priceType, price);
            break;
    }
}

bool EquipmentInfo::IsLocked() const {
    // The condition is the copy from the last filling but storyStage is read live, so OnBuy sees
    // the story's progress at the moment of the press.
    return ItemListing::IsLocked(unlockType, stageValue, GameData::storyStage);
}

bool EquipmentInfo::HoldsShownPiece() const {
    // Rejects the -1 of Info and Buy as well as an index past the end, which keeps the access
    // below in range.
    if (inventoryId < 0 || inventoryId >= static_cast<int>(GameData::equipments.size())) return false;
    const GameData::EquipmentData& entry = GameData::equipments[static_cast<size_t>(inventoryId)];
    // Compares the piece only, not its level or whether it is worn; handlers that depend on those
    // test them separately.
    return !entry.isBlank && entry.equipmentId == equipmentId;
}

// ---- The buttons ----

void EquipmentInfo::OnBuy() {
    if (!isReady || mode != Mode::Buy || IsLocked()) return;
    // Room is tested before any money is spent, because the purchase below needs a free slot to go
    // into.
    if (!ShopItem::CanAfford(priceType, price) || GameData::IsInventoryFull()) return;
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    GameData::PutEquipmentInSlot(GameData::FirstFreeInventorySlot(), equipmentId);
    GameData::SaveEquipment();
    Scene::ShowNotice(kBuyNotice, kNoticeSeconds);
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(priceType)));
    // Raised last: the panel's own listener answers with Hide, which drops isReady, so a second
    // press buys nothing until the panel is filled again.
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
}

void EquipmentInfo::OnEquip() {
    if (!isReady || mode != Mode::Manage || isEquip || !HoldsShownPiece()) return;
    // No wear slot of the kind, or the piece worn meanwhile: nothing changed, so nothing is saved.
    if (!GameData::PutOnEquipment(inventoryId)) return;
    GameData::SaveEquipment();
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    // Putting on, taking off and upgrading can change what the hero wears, so they raise this
    // event; buying and selling do not.
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
}

void EquipmentInfo::OnUnequip() {
    if (!isReady || mode != Mode::Manage || !isEquip || !HoldsShownPiece()) return;
    // Only the chosen hero's slot that still holds this entry is emptied.
    if (GameData::FindEquippedItem(equipSlot, -1) != inventoryId) return;
    GameData::UnequipSlot(equipSlot);
    GameData::SaveEquipment();
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
}

void EquipmentInfo::OnSell() {
    if (!isReady || mode != Mode::Sell || !HoldsShownPiece()) return;
    // A worn piece is not sold: the hero would lose it without being told.
    if (GameData::equipments[static_cast<size_t>(inventoryId)].isEquip) return;
    GameData::AddCurrency(CurrencyType::Coin, price);
    GameData::SavePlayer();
    GameData::ClearInventorySlot(inventoryId);
    GameData::SaveEquipment();
    Scene::ShowNotice(kSellNotice, kNoticeSeconds);
    Scene::TriggerEvent(SceneEvent::UpdateCoin);
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
}

void EquipmentInfo::OnUpgrade() {
    if (!isReady || mode != Mode::Upgrade || !HoldsShownPiece()) return;
    const int level = GameData::equipments[static_cast<size_t>(inventoryId)].upgradeLevel;
    // The price shown is that of the level shown; a level changed meanwhile needs a new filling.
    if (level != upgradeLevel || level >= maxLevel) return;
    if (!ShopItem::CanAfford(priceType, price)) return;
    // A level without a success rate would take the money for a roll that cannot succeed.
    if (!At(EquipmentSettings::UpgradeRate(), level, "upgrade rate of level")) return;
    // Paid before the roll, so a failed upgrade costs the same as a successful one.
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    const char* notice = kUpgradeSuccessNotice;
    // The downgrade is tried only after the upgrade has failed, which gives three outcomes:
    // success, failure with a level lost, and plain failure.
    if (!GameData::TryUpgradeEquipment(inventoryId))
        notice = GameData::TryDowngradeEquipment(inventoryId) ? kUpgradePunishNotice : kUpgradeFailNotice;
    Scene::ShowNotice(notice, kNoticeSeconds);
    // Saved after both rolls, so the store receives the final level whichever way they went.
    GameData::SaveEquipment();
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(priceType)));
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    // Fills the panel again in place of raising UpdateEquipment, which would close it. Without
    // this, a piece raised from 3 to 4 would still show 3, and the level test above would refuse
    // the next press.
    ShowUpgrade(inventoryId);
}

}  // namespace game
