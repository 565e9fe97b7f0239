/*
 * Carries a dropped reward from its toss to its pick-up. Setup chooses the look from itemType and
 * starts DropRoutine, which shows the icon, throws the body and enables the collider half a second
 * later. From then on a touch by the player reaches Collect, which credits the reward and lets
 * CollectRoutine return the object to the pool, or refuses it and lets BounceRoutine make it
 * touchable again. Init keeps the authored values that ResetToTemplate puts back, because Drop
 * overwrites them.
 */
#include "game/combat/item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/pool/pool.h"
#include "game/ui/widgets/popup.h"

namespace game {

namespace {
// The settings write a missing icon name as this text, so the look methods compare against it; an
// empty name does not count as missing.
constexpr const char* kNullName = "null";
}  // namespace

// Multiplies and rounds any fraction up. A value of 7 with factor 1.5 gives 7 x 15000 = 105000,
// which is 10 with a remainder, so 11; 10 with factor 1.1 gives exactly 110000 and stays 11.
int ScaledAmount(int value, float factor) {
    // The factor in ten-thousandths, so a float such as 1.1f (just above 1.1) does not round 11 up to 12.
    const int64_t scaled = static_cast<int64_t>(value) * std::llround(static_cast<double>(factor) * 10000);
    int64_t amount = scaled / 10000;
    // Division truncates towards zero, which already rounds a negative result up, so only positive
    // ones need the extra step.
    if (scaled % 10000 != 0 && scaled > 0) ++amount;
    return data_checks::Clamp32(amount);
}

// Reserves the string buffers ahead of use, so that filling them later need not allocate. A popup
// text longer than the reserved room still works; the buffer then grows.
void Item::Preload() {
    constexpr size_t kPopupTextRoom = 48;
    if (itemIcon) iconSprite.reserve(itemIcon->sprite.size());
    popupText_.reserve(kPopupTextRoom);
}

// Has to run while the fields still hold their authored values: after a Drop it would keep that
// drop's reward and icon as the template. It leaves the item hidden and untouchable until Setup
// runs.
void Item::Init() {
    gameObject().SetLayer("Item");
    if (auto* source = GetComponent<engine::AudioSource>()) baseVolume = source->volume;
    templateItemType = itemType;
    templateItemValue = itemValue;
    templateConsumable = consumable;
    templateEquipment = equipment;
    if (itemIcon) iconSprite = itemIcon->sprite;
    collectable = false;
    if (itemText) {
        itemText->color = engine::Color::White();
        itemText->SetText("");
    }
    if (itemIcon) itemIcon->SetEnabled(false);
    SetColliderEnabled(false);
}

// A manual item shows its authored reward as soon as it is enabled. In other modes nothing happens
// here, and the item waits for Drop to name the reward.
void Item::OnEnable() {
    if (mode == ControlMode::Manual) Setup();
}

// Undoes what a drop changed, including the sprite, which the look methods replace. The icon and
// collider end up off, as after Init, so the next DropRoutine starts from the same state.
void Item::ResetToTemplate() {
    itemType = templateItemType;
    itemValue = templateItemValue;
    consumable = templateConsumable;
    equipment = templateEquipment;
    collectable = false;
    if (itemIcon) {
        itemIcon->SetSprite(iconSprite, itemIcon->atlas);
        itemIcon->SetEnabled(false);
    }
    if (itemText) {
        itemText->color = engine::Color::White();
        itemText->SetText("");
    }
    SetColliderEnabled(false);
}

// The id matters only for equipment and consumables; for a currency it is ignored and the value
// alone counts. The fields are filled before Setup because Setup reads the reward from them.
void Item::Drop(RewardType type, int value, int id) {
    if (mode == ControlMode::Manual) return;
    itemType = type;
    itemValue = value;
    if (type == RewardType::Equipment) equipment = static_cast<EquipmentId>(id);
    if (type == RewardType::Consumable) consumable = static_cast<ConsumableId>(id);
    Setup();
}

// The look is chosen first because DropRoutine turns the icon on, and it should appear with the
// right sprite.
void Item::Setup() {
    switch (itemType) {
        case RewardType::Coin:
            SetupCurrencyLook(GameSettings::CoinMiniIconName(), GameSettings::CoinDropIconName());
            break;
        case RewardType::Diamond:
            SetupCurrencyLook(GameSettings::DiamondMiniIconName(), GameSettings::DiamondDropIconName());
            break;
        case RewardType::Ruby:
            SetupCurrencyLook(GameSettings::RubyMiniIconName(), GameSettings::RubyDropIconName());
            break;
        case RewardType::Equipment:
            SetupEquipmentLook();
            break;
        case RewardType::Consumable:
            SetupConsumableLook();
            break;
    }
    // This alone does not make the item collectable by touch: the collider stays off until
    // DropRoutine has waited.
    collectable = true;
    StartRoutine(DropRoutine());
}

// The mini icon name decides whether the drop icon is used (as the settings were authored).
void Item::SetupCurrencyLook(const std::string& miniIconName, const std::string& dropIconName) {
    if (miniIconName != kNullName) SetIcon(dropIconName);
    if (itemText) itemText->SetEnabled(false);
}

void Item::SetupEquipmentLook() {
    const auto* entry = data_checks::At(EquipmentSettings::Id(), static_cast<int>(equipment), "equipment");
    if (!entry) return;
    // The item's own drop icon comes first, then the one for its equipment type. With neither, the
    // icon keeps its present sprite.
    if (entry->dropIconName != kNullName) {
        SetIcon(entry->dropIconName);
    } else if (const auto* slotIcon = data_checks::At(EquipmentSettings::EquipmentDropIconName(),
                                                      static_cast<int>(entry->type), "equipment drop icon");
               slotIcon && *slotIcon != kNullName) {
        SetIcon(*slotIcon);
    }
    if (!itemText) return;
    itemText->color = EquipmentSettings::RarityColor(entry->rarity, itemText->color);
    itemText->SetText(entry->name);
    itemText->SetEnabled(true);
}

// Picks the icon as for equipment, own name before kind. The text is hidden in every case, even
// when the id has no entry.
void Item::SetupConsumableLook() {
    const auto* entry = data_checks::At(ConsumableSettings::Id(), static_cast<int>(consumable), "consumable");
    if (entry) {
        if (entry->dropIconName != kNullName) {
            SetIcon(entry->dropIconName);
        } else if (const auto* kindIcon =
                       data_checks::At(ConsumableSettings::ConsumableDropIconName(),
                                       static_cast<int>(entry->type), "consumable drop icon");
                   kindIcon && *kindIcon != kNullName) {
            SetIcon(*kindIcon);
        }
    }
    if (itemText) itemText->SetEnabled(false);
}

void Item::SetIcon(const std::string& sprite) {
    if (itemIcon) itemIcon->SetSprite(sprite, itemIcon->atlas);
}

// Throws the item up with a random sideways push, so that several drops spread out. With the
// collider off for the first half second, a hero standing at the spot cannot take it the moment it
// appears.
engine::Routine Item::DropRoutine() {
    if (itemIcon) itemIcon->SetEnabled(true);
    if (auto* body = Body()) {
        body->AddForce({static_cast<float>(engine::Random::Instance().Range(-10000, 10000)), 0});
        body->AddForce({0, static_cast<float>(engine::Random::Instance().Range(15000, 25000))});
    }
    PlaySound(dropSound);
    co_await engine::WaitSeconds(0.5f);
    SetColliderEnabled(true);
}

void Item::FixedUpdate() {
    Character* hero = BattleArena::Current().Player();
    engine::Rigidbody* body = Body();
    float low = 0, high = 0;
    // Without a hero, a body or a known band there is no limit to apply, and the item moves
    // freely.
    if (!hero || !body || !hero->StageBand(low, high)) return;
    // A pick-up thrown past where he may stand lands back on that limit and stops going outwards. Only
    // one past it is touched: moving a resting body would wake it.
    const engine::Vec3 at = transform().position();
    if (at.x >= low && at.x <= high) return;
    const float x = std::clamp(at.x, low, high);
    transform().SetPosition({x, at.y, at.z});
    const engine::Vec2 v = body->velocity();
    // The exact comparison works because clamp returns the limit itself. With a band of 0 to 500,
    // an item at 530 moving at 40 is put at 500 with speed 0, while one moving at -20 keeps its
    // speed, since it is already heading back.
    body->SetVelocity({x == high ? std::min(v.x, 0.f) : std::max(v.x, 0.f), v.y});
}

void Item::OnCollisionEnter(const engine::Collision& collision) {
    if (!collectable || !collision.collider) return;
    // The result step has saved the wallet and the dialog shows what was picked up: a pick-up taken
    // behind it would change the balance in memory only. It lies on until a reborn resumes the battle.
    if (BattleArena::Current().ResultDecided()) return;
    engine::GameObject& other = collision.gameObject();
    // Fighters of both sides pass this test; the isPlayer check below decides who may collect.
    if (other.tag() != "Alliance" && other.tag() != "Enemy") return;
    Character* collector = other.GetComponent<Character>();
    if (collector && collector->isPlayer()) Collect(*collector);
}

// Each branch reports whether the reward was credited. On success the branch itself has started
// CollectRoutine; on refusal nothing was credited, and the item bounces and stays for another try.
void Item::Collect(Character& collector) {
    bool taken = false;
    switch (itemType) {
        case RewardType::Coin:
            taken = CollectCurrency(collector, CurrencyType::Coin);
            break;
        case RewardType::Diamond:
            taken = CollectCurrency(collector, CurrencyType::Diamond);
            break;
        case RewardType::Ruby:
            taken = CollectCurrency(collector, CurrencyType::Ruby);
            break;
        case RewardType::Equipment:
            taken = CollectEquipment();
            break;
        case RewardType::Consumable:
            taken = CollectConsumable(collector);
            break;
    }
    if (taken) return;
    StartRoutine(BounceRoutine());
    ShowInfoPopup(transform(), std::string(kInventoryFull));
}

// A currency has no upper limit here, so it is always taken. The multiplied amount, not itemValue,
// goes alike to the stored balance, the popup and the arena. Listeners on the collector are told
// last, when both totals already include it.
bool Item::CollectCurrency(Character& collector, CurrencyType type) {
    struct Kind {
        float factor;
        const char* label;
        Character::Change change;
    };
    const Kind kind = type == CurrencyType::Coin
                          ? Kind{GameSettings::CoinMultiple(), "Coin +", Character::Change::Coin}
                      : type == CurrencyType::Diamond
                          ? Kind{GameSettings::DiamondMultiple(), "Diamond +", Character::Change::Diamond}
                          : Kind{GameSettings::RubyMultiple(), "Ruby +", Character::Change::Ruby};
    const int amount = ScaledAmount(itemValue, kind.factor);
    GameData::AddCurrency(type, amount);
    StartRoutine(CollectRoutine());
    ShowInfoPopup(transform(), PopupText({kind.label, GameData::ShortNumberText(amount, true)}));
    PlaySound(collectSound);
    BattleArena::Current().AddCurrency(type, amount);
    collector.changed.Emit(kind.change);
    return true;
}

bool Item::CollectEquipment() {
    // Without any free slot there is nowhere to write, whatever the stage's reward slots say.
    const int slot = GameData::FirstFreeInventorySlot();
    // Both checks come before the write, so a refusal leaves the inventory as it was. With
    // stageRewardSlots at 3, two free slots refuse the item and three accept it.
    if (slot < 0 || GameData::CountFreeInventorySlots() < GameData::stageRewardSlots) return false;
    GameData::PutEquipmentInSlot(slot, static_cast<int>(equipment));
    StartRoutine(CollectRoutine());
    PlaySound(collectSound);
    return true;
}

bool Item::CollectConsumable(Character& collector) {
    const int id = static_cast<int>(consumable);
    const auto* entry = data_checks::At(ConsumableSettings::Id(), id, "consumable");
    auto* held = data_checks::At(GameData::consumables, id, "owned consumable");
    if (!entry || !held) return false;
    if (held->amount >= entry->maxAmount) return false;
    // The sum is formed in 64 bits so it cannot overflow before the limit applies. Holding 98 of
    // at most 99, an item worth 5 gives 103 and is stored as 99; the surplus is lost with the
    // item.
    held->amount =
        static_cast<int>(std::min<int64_t>(static_cast<int64_t>(held->amount) + itemValue, entry->maxAmount));
    StartRoutine(CollectRoutine());
    ShowInfoPopup(transform(), PopupText({entry->name, " +", std::to_string(itemValue)}));
    PlaySound(collectSound);
    collector.changed.Emit(Character::Change::Consumables);
    return true;
}

// The collectable flag stays set during a pick-up, so switching the collider off is what prevents
// further contacts. Clearing the velocity first makes the hop the same however the item was
// moving.
engine::Routine Item::CollectRoutine() {
    SetColliderEnabled(false);
    if (auto* body = Body()) {
        body->SetVelocity({0, 0});
        body->AddForce({0, 25000});
    }
    co_await engine::WaitSeconds(0.5f);
    if (itemIcon) itemIcon->SetEnabled(false);
    // The icon is gone by now, but the object with its audio source remains for another half
    // second before it may be reused.
    co_await engine::WaitSeconds(0.5f);
    Pool::Recycle(&gameObject());
}

// Turning the collider off and on again allows a fresh contact, so a hero who stays next to a
// refused item can try again.
engine::Routine Item::BounceRoutine() {
    SetColliderEnabled(false);
    if (auto* body = Body()) body->AddForce({0, 15000});
    co_await engine::WaitSeconds(0.25f);
    SetColliderEnabled(true);
}

void Item::ShowInfoPopup(engine::Transform& at, const std::string& text) {
    engine::GameObject* popup = infoPopup.Get();
    if (!popup) return;
    // The popup is placed under the effect parent rather than under the item, so it does not
    // depend on the item staying active.
    engine::GameObject* copy = Pool::Spawn(popup, BattleArena::Current().EffectParent(),
                                           at.position() + engine::Vec3{0, 25, 0}, at.rotation());
    if (auto* shown = copy ? copy->GetComponent<Popup>() : nullptr) shown->ShowText(text);
}

// Joins the parts in one reused buffer. The result is valid only until the next call, and no part
// may view popupText_ itself, because it is cleared before the parts are read.
const std::string& Item::PopupText(std::initializer_list<std::string_view> parts) {
    popupText_.clear();
    for (std::string_view part : parts) popupText_.append(part);
    return popupText_;
}

void Item::PlaySound(const std::string& clip) {
    if (clip.empty()) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    source->SetVolume(baseVolume);
    // Muting goes through the scale of the one-shot, read at each play, so the source keeps its
    // authored volume.
    source->PlayOneShot(clip, GameData::volumeSound > 0 ? 1.f : 0.f);
}

void Item::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

// May return nullptr, so callers test the result before they push or stop the item.
engine::Rigidbody* Item::Body() const {
    return GetComponent<engine::Rigidbody>();
}

}  // namespace game
