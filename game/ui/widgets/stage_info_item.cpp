/*
 * Turns a reward into the look of one tile. Setup stores the reward first, because the Show
 * methods take no arguments and read itemId and itemValue from the tile; each of them picks an
 * icon, a tint and an amount text and hands them to Fill, which alone touches the renderers, the
 * view button and the text. OnView later uses the stored kind and id to open the equipment view
 * through the installed function pointer.
 */
#include "game/ui/widgets/stage_info_item.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

// Compared by text in Fill, so an icon name that reads "null" in the settings also leaves the
// template's sprite in place.
constexpr const char* kNoSprite = "null";

}  // namespace

void StageInfoItem::Setup(RewardType type, int value, int id, bool claimed) {
    itemType = type;
    itemId = id;
    itemValue = value;
    switch (itemType) {
        case RewardType::Coin:
            ShowCoin();
            break;
        case RewardType::Diamond:
            ShowDiamond();
            break;
        case RewardType::Ruby:
            ShowRuby();
            break;
        case RewardType::Equipment:
            ShowEquipment();
            break;
        case RewardType::Consumable:
            ShowConsumable();
            break;
        default:
            break;  // an unknown kind keeps the template's look
    }
    SetClaimed(claimed);
    // Set last: until the tile is filled, OnView ignores clicks.
    isReady = true;
}

void StageInfoItem::SetClaimed(bool claimed) {
    SetShown(claimIcon.Get(), claimed);
}

void StageInfoItem::OnView() {
    // The kind is tested as well as the button's visibility, since itemId indexes a different list
    // for consumables.
    if (!isReady || itemType != RewardType::Equipment) return;
    if (!showEquipmentInfo) {
        engine::LogOnce(spdlog::level::warn, "StageInfoItem: no equipment information view to open");
        return;
    }
    showEquipmentInfo(itemId);
}

void StageInfoItem::ShowCoin() {
    const std::string value = std::to_string(itemValue);
    Fill(GameSettings::CoinIconName(), GameSettings::CoinBgColor(), false, &value);
}

void StageInfoItem::ShowDiamond() {
    const std::string value = std::to_string(itemValue);
    Fill(GameSettings::DiamondIconName(), GameSettings::DiamondBgColor(), false, &value);
}

void StageInfoItem::ShowRuby() {
    const std::string value = std::to_string(itemValue);
    Fill(GameSettings::RubyIconName(), GameSettings::RubyBgColor(), false, &value);
}

void StageInfoItem::ShowEquipment() {
    const auto& pieces = EquipmentSettings::Id();
    // The id is a plain index into the list: with 10 pieces, 0 to 9 pass while -1 and 10 end here.
    if (itemId < 0 || itemId >= static_cast<int>(pieces.size())) {
        engine::LogOnce(spdlog::level::err, "StageInfoItem: equipment id outside EquipmentSettings",
                        "StageInfoItem: equipment id " + std::to_string(itemId) +
                            " outside EquipmentSettings; the tile keeps its template's icon");
        // Fill writes the tint whenever there is a background, so the current colour is passed
        // back to keep it. White is used only without a background, where Fill has nothing to
        // tint.
        Fill(kNoSprite, itemBg ? itemBg->color : engine::Color::White(), true, nullptr);
        return;
    }
    const auto& piece = pieces[static_cast<size_t>(itemId)];
    const engine::Color background =
        EquipmentSettings::RarityColor(piece.rarity, itemBg ? itemBg->color : engine::Color::White());
    Fill(piece.iconName, background, true, nullptr);
}

void StageInfoItem::ShowConsumable() {
    const auto& consumables = ConsumableSettings::Id();
    // A count of 3 reads "x3", unlike the bare number of a currency.
    const std::string value = "x" + std::to_string(itemValue);
    if (itemId < 0 || itemId >= static_cast<int>(consumables.size())) {
        engine::LogOnce(spdlog::level::err, "StageInfoItem: consumable id outside ConsumableSettings",
                        "StageInfoItem: consumable id " + std::to_string(itemId) +
                            " outside ConsumableSettings; the tile keeps its template's icon");
        // Unlike the equipment case, the tint becomes white here and the amount still shows.
        Fill(kNoSprite, engine::Color::White(), false, &value);
        return;
    }
    Fill(consumables[static_cast<size_t>(itemId)].iconName, engine::Color::White(), false, &value);
}

void StageInfoItem::Fill(const std::string& iconName, engine::Color background, bool viewable,
                         const std::string* value) {
    if (engine::SpriteRenderer* icon = itemIcon.Get(); icon && iconName != kNoSprite)
        icon->SetSprite(iconName);
    if (engine::SpriteRenderer* bg = itemBg.Get()) bg->color = background;
    // Written for shown and hidden alike, so the result does not depend on how the template left
    // the button.
    SetShown(viewButton.Get(), viewable);
    engine::TextMesh* text = valueText.Get();
    // The text comes last, so a tile without one still gets its icon, tint and view button.
    if (!text) return;
    SetShown(&text->gameObject(), value != nullptr);
    if (value) text->SetText(*value);
}

}  // namespace game
