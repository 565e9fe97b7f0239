/*
 * Gives each test a complete set of settings tables, an empty wallet and inventory, and a small
 * scene with a floor, a level and a parent for effects. The settings, the game data and the
 * template library outlive a single test, so the constructor fills or zeroes them and the
 * destructor empties them again. A test adds fighters, then items or buff objects, arms these with
 * Drop or Setup, and reports a contact by hand through Touch or the trigger handler. Messages
 * appear as children of the effects object, where LastPopupText reads them.
 */
#pragma once
// A battle world for pick-up tests: the fighter world with a level (hero, effect parent), small game,
// consumable, equipment and buff settings, and items and buff objects built in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../combat/character/character_fixture.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/combat/buff.h"
#include "game/combat/item.h"
#include "game/data/game_data.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/widgets/popup.h"
#include "stub_level.h"

namespace game::testing {

// Names the popup in the template library and in each item's infoPopup; both sides must use the
// same name.
inline constexpr const char* kPopupTemplate = "TestInfoPopup";
// Differs from the icon names in the settings below, so finding it on an item shows that no icon
// was chosen or that the template look came back.
inline constexpr const char* kTemplateIcon = "icon_template";

struct PickupWorld : FighterWorld {
    PickupWorld() {
        // The tree owns its objects and its roots are plain pointers into them. The whole tree
        // moves into the library, so the pointers stay good.
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kPopupTemplate));
        auto& line = tree->objects.back()->AddComponent<engine::TextMesh>();
        auto& popup = tree->objects.back()->AddComponent<Popup>();
        // The text sits on the popup's own object, which is where LastPopupText looks for it.
        popup.popupText = engine::Ref<engine::TextMesh>(&line);
        popup.duration = 100;  // each message keeps its own copy for the whole test
        tree->roots.push_back(tree->objects.back().get());
        engine::TemplateLibrary::Instance().Add(kPopupTemplate, std::move(tree));

        // The factors leave fractions on purpose: 3 coins x 1.5 is 4.5 and is credited as 5.
        // Rubies get no factor here, and 2 stay 2.
        auto game = std::make_unique<GameSettings>();
        game->coinMultiple = 1.5f;
        game->diamondMultiple = 1.1f;
        game->coinMiniIconName = game->diamondMiniIconName = game->rubyMiniIconName = "mini";
        game->coinDropIconName = "drop_coin";
        game->diamondDropIconName = "drop_diamond";
        game->rubyDropIconName = "drop_ruby";
        GameSettings::Override(std::move(game));

        auto consumables = std::make_unique<ConsumableSettings>();
        // Fallback icons by kind, used when an entry's own icon is "null": the bullet kind has
        // one, the support kind of the heal kit has none.
        consumables->consumableDropIconName = {"drop_bullet", "null"};
        ConsumableSettings::ConsumableDic kit;
        kit.name = "Mini Heal Kit";
        kit.maxAmount = 9;
        kit.type = FireKind::Support;
        kit.dropIconName = "null";
        kit.buff = BuffId::Heal;
        ConsumableSettings::ConsumableDic shot;
        shot.name = "Shot";
        shot.type = FireKind::Bullet;
        shot.bulletTemplate = engine::TemplateRef{"any_bullet"};
        shot.dropIconName = "null";
        consumables->consumable = {kit, shot};
        ConsumableSettings::Override(std::move(consumables));

        auto equipment = std::make_unique<EquipmentSettings>();
        EquipmentSettings::EquipmentDic shirt;
        shirt.name = "Cotton Shirt";
        shirt.dropIconName = "drop_shirt";
        shirt.rarity = EquipmentRarity::Rare;
        // A copy of the shirt, so it keeps the name and the rarity; just the icon and the slot
        // differ.
        EquipmentSettings::EquipmentDic gloves = shirt;
        gloves.dropIconName = "null";
        gloves.type = EquipmentSlotType::Glove;
        equipment->equipment = {shirt, gloves};
        equipment->equipmentDropIconName = {"drop_armor", "null", "null", "null"};
        // The third colour is the one a Rare item's text takes, blue, so it can be told from the
        // white of the template.
        equipment->equipmentRarityColor = {engine::Color::White(), engine::Color::White(), {0, 0, 1, 1}};
        EquipmentSettings::Override(std::move(equipment));

        auto buffs = std::make_unique<BuffSettings>();
        // With two entries an id such as 42 lies outside the table. The second entry is the one
        // Heal selects, and it turns on both flags that are off in a fresh buff object.
        buffs->buff.resize(2);
        buffs->buff[1].autoCollect = true;
        buffs->buff[1].playerOnly = true;
        BuffSettings::Override(std::move(buffs));

        GameData::consumables.assign(2, {});
        GameData::equipments.clear();
        GameData::stageRewardSlots = 0;
        GameData::volumeSound = 1;
        // Spending the whole balance brings it to zero, so a test can compare a balance with the
        // credited amount directly.
        for (CurrencyType c : {CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Ruby})
            GameData::SpendCurrency(c, GameData::GetCurrency(c));

        AddFloor();
        auto& levelObject = engine.scene().CreateObject("Level");
        // The level stays inactive until its effect parent is set, so its activation already finds
        // the parent in place.
        levelObject.SetActive(false);
        level = &levelObject.AddComponent<testing_support::StubLevel>();
        effects = &engine.scene().CreateObject("Effects").transform();
        level->effectParent = engine::Ref<engine::Transform>(effects);
        levelObject.SetActive(true);
    }
    // Runs before the base class is torn down, so the scene still exists while the shared data is
    // emptied.
    ~PickupWorld() override {
        for (CurrencyType c : {CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Ruby})
            GameData::SpendCurrency(c, GameData::GetCurrency(c));
        GameData::consumables.clear();
        GameData::equipments.clear();
        GameData::stageRewardSlots = 0;
        GameSettings::Unload();
        ConsumableSettings::Unload();
        EquipmentSettings::Unload();
        BuffSettings::Unload();
        engine::TemplateLibrary::Instance().Clear();
    }

    // The player's hero of the level, standing at x.
    Character& AddHero(float x) {
        // A second call makes the new fighter the level's player in place of the earlier one.
        Character& hero = AddFighter({x, 0, 0});
        hero.characterMode = Character::CharacterKind::Player;
        level->player = engine::Ref<Character>(&hero);
        return hero;
    }
    // Leaves level->player alone, so this fighter is never the level's hero, whichever side it is
    // on.
    Character& AddOther(Character::Side side, float x) {
        return AddFighter({x, 0, 0}, [&](Character& c) { c.characterTag = side; });
    }

    // Built inactive and switched on last, so activation sees the components, the references and
    // the template values. The type and value given here are what the item returns to when it is
    // deactivated. An Auto item then waits for Drop, while a Manual one is collectable at once.
    Item& AddItem(RewardType type, int value, ControlMode mode = ControlMode::Auto) {
        auto& root = engine.scene().CreateObject("Item");
        root.SetActive(false);
        root.transform().SetLocalPosition({0, 100, 0});
        root.AddComponent<engine::Rigidbody>().SetFixedRotation(true);
        root.AddComponent<engine::CircleCollider>().radius = 20;
        root.AddComponent<engine::AudioSource>().volume = 0.5f;
        auto& icon =
            engine.scene().CreateObject("Icon", &root.transform()).AddComponent<engine::SpriteRenderer>();
        icon.sprite = kTemplateIcon;
        auto& text = engine.scene().CreateObject("Text", &root.transform()).AddComponent<engine::TextMesh>();
        auto& item = root.AddComponent<Item>();
        item.mode = mode;
        item.itemType = type;
        item.itemValue = value;
        item.itemIcon = engine::Ref<engine::SpriteRenderer>(&icon);
        item.itemText = engine::Ref<engine::TextMesh>(&text);
        item.infoPopup = engine::TemplateRef{kPopupTemplate};
        root.SetActive(true);
        return item;
    }

    // Switched on last for the same reason as an item. It is not collectable until Setup has given
    // it a buff id and level.
    Buff& AddBuff(engine::Vec3 at, ControlMode mode = ControlMode::Auto) {
        auto& root = engine.scene().CreateObject("BuffObject");
        root.SetActive(false);
        root.transform().SetLocalPosition(at);
        root.AddComponent<engine::CircleCollider>().isTrigger = true;
        auto& buff = root.AddComponent<Buff>();
        buff.mode = mode;
        root.SetActive(true);
        return buff;
    }

    // The collider of a fighter, as a contact hands it over.
    static engine::Collider& ColliderOf(Character& c) { return *c.GetComponent<engine::Collider>(); }
    // Calls the handler directly, so the result does not depend on where the two stand or on
    // whether the item's collider is enabled yet.
    static void Touch(Item& item, Character& c) {
        engine::Collision contact;
        contact.collider = &ColliderOf(c);
        item.OnCollisionEnter(contact);
    }
    // The text of the last info popup shown since the last call; empty when none was shown.
    std::string LastPopupText() {
        // Counts the children, which works because popups last 100 seconds and do not leave during
        // a test. If two were shown since the last call, just the later text is returned.
        const int shown = effects->childCount();
        if (shown == popupsSeen) return "";
        popupsSeen = shown;
        const auto* line = effects->GetChild(shown - 1)->gameObject().GetComponent<engine::TextMesh>();
        return line ? line->text : "";
    }
    // Whether the object went back to the pool (an object not from the pool is destroyed by the frame's end).
    bool Gone(engine::Component& c) { return Gone(engine::Ref<engine::GameObject>(&c.gameObject())); }
    // The same for an object watched through a handle (it may have been destroyed meanwhile).
    bool Gone(const engine::Ref<engine::GameObject>& object) {
        // A frame of zero length completes pending destruction without moving any timer on.
        engine.Frame(0.f);
        return !object || !object->activeSelf();
    }
    // Runs 50 frames a second and drops a part frame: 0.6 s gives 30 frames, 0.03 s gives one.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 50), 0.02f); }

    // How many children of the effects object LastPopupText has already accounted for.
    int popupsSeen = 0;
    testing_support::StubLevel* level = nullptr;  // its statics the pick-ups read
    engine::Transform* effects = nullptr;
};

}  // namespace game::testing
