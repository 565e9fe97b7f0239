// Pick-up items and buff objects: amounts and texts credited on collection, what does not fit, who may
// collect, the armed and reset looks, and the buff objects' flight and collection rules.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "pickup_fixture.h"

namespace game::testing {
namespace {

// Fractions go up: 4.5 becomes 5, 111.1 becomes 112 and 0.5 becomes 1, while 0 stays 0. The pair
// 10 x 1.1 guards the other side: 1.1f is slightly above 1.1, and a ceiling over the unrounded
// product would give 12 instead of 11.
TEST(ScaledAmountTest, RoundsTheFactoredValueUp) {
    struct Case {
        int value;
        float factor;
        int expected;
    };
    const Case cases[] = {{3, 1.5f, 5}, {10, 1.1f, 11}, {7, 1, 7},
                          {1, 0.5f, 1}, {0, 1.5f, 0},   {101, 1.1f, 112}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaledAmount(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
}

struct ItemTest : PickupWorld {};

// Each currency occurs in one case and starts at zero, so the balance and the level's total can
// both be compared with the credited amount itself.
TEST_F(ItemTest, CurrencyPickUpsCreditTheFactoredAmountToTheBalanceAndTheLevelTotal) {
    struct Case {
        RewardType type;
        CurrencyType currency;
        int value, credited;
        // Points at the level's static counter for this currency, which has to grow together with
        // the wallet.
        int* total;
        const char* text;
    };
    const Case cases[] = {
        {RewardType::Coin, CurrencyType::Coin, 3, 5, &Level::coin, "Coin +5"},
        {RewardType::Diamond, CurrencyType::Diamond, 10, 11, &Level::diamond, "Diamond +11"},
        {RewardType::Ruby, CurrencyType::Ruby, 2, 2, &Level::ruby, "Ruby +2"}};
    Character& hero = AddHero(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Item& item = AddItem(c.type, c.value);
        // An Auto item cannot be collected before Drop has armed it.
        item.Drop(c.type, c.value, 0);
        Touch(item, hero);
        EXPECT_EQ(GameData::GetCurrency(c.currency), c.credited);
        EXPECT_EQ(*c.total, c.credited);
        EXPECT_EQ(LastPopupText(), c.text);
        // Taken while the item still exists, because the plain reference must not be used once the
        // item may have been destroyed.
        const engine::Ref<engine::GameObject> collected(&item.gameObject());
        RunSeconds(1.1f);
        EXPECT_TRUE(Gone(collected)) << "recycled after the collect animation";
    }
}

// With 8 in stock and a maximum of 9, a pick-up of 3 adds one and the rest is lost, yet the
// message still names the full 3. At 9 nothing fits, so the item stays in the world.
TEST_F(ItemTest, ConsumablesFillUpToTheirMaximumAndAFullStockBounces) {
    Character& hero = AddHero(0);
    GameData::consumables[0].amount = 8;
    Item& item = AddItem(RewardType::Consumable, 3);
    item.Drop(RewardType::Consumable, 3, 0);
    Touch(item, hero);
    EXPECT_EQ(GameData::consumables[0].amount, 9);
    EXPECT_EQ(LastPopupText(), "Mini Heal Kit +3");

    Item& full = AddItem(RewardType::Consumable, 1);
    full.Drop(RewardType::Consumable, 1, 0);
    // Gives the dropped item time to settle, so the collider found disabled after the touch is the
    // doing of the hop.
    RunSeconds(0.6f);
    Touch(full, hero);
    EXPECT_EQ(GameData::consumables[0].amount, 9);
    EXPECT_EQ(LastPopupText(), Item::kInventoryFull);
    EXPECT_TRUE(full.collectable);
    EXPECT_FALSE(full.GetComponent<engine::Collider>()->enabled()) << "hopping";
    // The hop is over within 0.3 s, and the item can then be touched again.
    RunSeconds(0.3f);
    EXPECT_TRUE(full.GetComponent<engine::Collider>()->enabled()) << "lying again";
    EXPECT_TRUE(full.gameObject().activeSelf());
}

// Two conditions must hold: at least as many free slots as reward slots, and at least one free
// slot. One free with two reserved is refused, two with two is taken, and none with none is
// refused although the counts are equal.
TEST_F(ItemTest, EquipmentNeedsRoomForTheStageRewardsAndNeverWritesWithoutAFreeSlot) {
    struct Case {
        int freeSlots, rewardSlots;
        bool taken;
    };
    const Case cases[] = {{1, 2, false}, {2, 2, true}, {1, 0, true}, {0, 0, false}};
    Character& hero = AddHero(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.freeSlots << " free, " << c.rewardSlots << " reward slots");
        GameData::equipments.assign(3, {});
        for (int i = 0; i < 3; ++i) {
            // The blank slots are the last ones: with one free, slots 0 and 1 are occupied and
            // slot 2 is blank. The id of -1 marks each slot so that an overwritten one shows.
            GameData::equipments[i].isBlank = i >= 3 - c.freeSlots;
            GameData::equipments[i].equipmentId = -1;
        }
        GameData::stageRewardSlots = c.rewardSlots;
        Item& item = AddItem(RewardType::Equipment, 0);
        item.Drop(RewardType::Equipment, 0, 1);
        Touch(item, hero);
        EXPECT_EQ(GameData::CountFreeInventorySlots(), c.taken ? c.freeSlots - 1 : c.freeSlots);
        EXPECT_EQ(LastPopupText() == Item::kInventoryFull, !c.taken);
        // The occupied slots must keep their mark whether or not the item was taken.
        for (int i = 0; i < 3 - c.freeSlots; ++i) EXPECT_EQ(GameData::equipments[i].equipmentId, -1);
        item.gameObject().SetActive(false);
    }
}

TEST_F(ItemTest, OnlyThePlayersHeroCollects) {
    // A hero exists but stands apart, which shows that the fighter in the contact has to be the
    // hero.
    AddHero(-300);
    Character& ally = AddOther(Character::Side::Alliance, 0);
    Character& enemy = AddOther(Character::Side::Enemy, 300);
    Item& item = AddItem(RewardType::Coin, 4);
    item.Drop(RewardType::Coin, 4, 0);
    Touch(item, ally);
    Touch(item, enemy);
    EXPECT_EQ(GameData::GetCurrency(CurrencyType::Coin), 0);
    EXPECT_TRUE(item.collectable);
}

// The result step saves the wallet before its dialog shows: a pick-up the hero touches behind the dialog
// would be credited in memory only, so it lies on, and a reborn makes it collectable again.
TEST_F(ItemTest, NothingIsCollectedOnceTheResultIsDecided) {
    // Uses one currency item and one consumable, since both must be held back and they are
    // credited to different places.
    Character& hero = AddHero(0);
    Item& coin = AddItem(RewardType::Coin, 3);
    coin.Drop(RewardType::Coin, 3, 0);
    Item& kit = AddItem(RewardType::Consumable, 2);
    kit.Drop(RewardType::Consumable, 2, 0);
    for (Level::State decided : {Level::State::Fail, Level::State::Complete}) {
        SCOPED_TRACE(static_cast<int>(decided));
        // The state is static, so setting it here is enough to end the battle for the items.
        Level::state = decided;
        Touch(coin, hero);
        Touch(kit, hero);
        EXPECT_EQ(GameData::GetCurrency(CurrencyType::Coin), 0);
        EXPECT_EQ(Level::coin, 0);
        EXPECT_EQ(GameData::consumables[0].amount, 0);
        EXPECT_EQ(LastPopupText(), "");
        EXPECT_TRUE(coin.collectable);
    }
    Level::state = Level::State::Playing;  // a reborn resumes the battle
    // The same coin item, never dropped anew, now credits 3 x 1.5 rounded up to 5: the refused
    // touches left it armed.
    Touch(coin, hero);
    EXPECT_EQ(GameData::GetCurrency(CurrencyType::Coin), 5);
    EXPECT_EQ(Level::coin, 5);
}

// Drop replaces the type, value, icon, text and colour for one use. Deactivation has to undo all
// of it, or a reused item would show the look of its previous use.
TEST_F(ItemTest, ArmingChoosesTheIconAndTextAndRecyclingRestoresTheTemplate) {
    Item& item = AddItem(RewardType::Coin, 5);
    EXPECT_FALSE(item.collectable);
    EXPECT_FALSE(item.itemIcon->enabled());
    item.Drop(RewardType::Equipment, 0, 0);
    EXPECT_EQ(item.itemIcon->sprite, "drop_shirt");
    EXPECT_EQ(item.itemText->text, "Cotton Shirt");
    EXPECT_EQ(item.itemText->color, (engine::Color{0, 0, 1, 1}));
    EXPECT_TRUE(item.itemIcon->enabled());
    // Switching the object off is what triggers the reset; the item is not handed to the pool
    // here.
    item.gameObject().SetActive(false);
    EXPECT_EQ(item.itemType, RewardType::Coin);
    EXPECT_EQ(item.itemValue, 5);
    EXPECT_EQ(item.itemIcon->sprite, kTemplateIcon);
    EXPECT_EQ(item.itemText->text, "");
    EXPECT_EQ(item.itemText->color, engine::Color::White());
    EXPECT_FALSE(item.collectable);

    // Arms the same object a second time, now as another type, to show that the reset leaves it
    // usable.
    item.gameObject().SetActive(true);
    item.Drop(RewardType::Diamond, 1, 0);
    EXPECT_EQ(item.itemIcon->sprite, "drop_diamond");
}

// An item looks first at its own icon and then at the one of its slot or kind. When both are
// "null" the sprite is left as it was, here the template's.
TEST_F(ItemTest, AnIconNamedNullShowsNoSprite) {
    Item& gloves = AddItem(RewardType::Equipment, 0);
    gloves.Drop(RewardType::Equipment, 0, 1);  // its own icon and its slot's both "null"
    EXPECT_EQ(gloves.itemIcon->sprite, kTemplateIcon);
    Item& kit = AddItem(RewardType::Consumable, 1);
    kit.Drop(RewardType::Consumable, 1, 0);  // its own and its kind's both "null"
    EXPECT_EQ(kit.itemIcon->sprite, kTemplateIcon);
    Item& shot = AddItem(RewardType::Consumable, 1);
    shot.Drop(RewardType::Consumable, 1, 1);  // falls back to its kind's icon
    EXPECT_EQ(shot.itemIcon->sprite, "drop_bullet");

    // Copies the current settings, so the coin's mini icon name is the one value that changes and
    // its drop icon name is still "drop_coin".
    auto game = std::make_unique<GameSettings>(GameSettings::Instance());
    game->coinMiniIconName = "null";  // the mini icon name decides, not the drop icon name
    GameSettings::Override(std::move(game));
    Item& coin = AddItem(RewardType::Coin, 1);
    coin.Drop(RewardType::Coin, 1, 0);
    EXPECT_EQ(coin.itemIcon->sprite, kTemplateIcon);
}

// A Manual item keeps the type and value it was built with, so the 50 coins of Drop leave it at 2
// rubies. Switching it off disarms it, and switching it on arms it again without any call.
TEST_F(ItemTest, AManualItemIgnoresDropAndArmsItselfOnEveryActivation) {
    Item& item = AddItem(RewardType::Ruby, 2, ControlMode::Manual);
    EXPECT_TRUE(item.collectable);
    item.Drop(RewardType::Coin, 50, 0);
    EXPECT_EQ(item.itemType, RewardType::Ruby);
    EXPECT_EQ(item.itemValue, 2);
    item.gameObject().SetActive(false);
    EXPECT_FALSE(item.collectable);
    item.gameObject().SetActive(true);
    EXPECT_TRUE(item.collectable);
    // Being collectable and being touchable are separate: the flag is set at once, while the
    // collider comes on within the next 0.6 s.
    EXPECT_FALSE(item.GetComponent<engine::Collider>()->enabled());
    RunSeconds(0.6f);
    EXPECT_TRUE(item.GetComponent<engine::Collider>()->enabled());
}

struct BuffPickupTest : PickupWorld {};

// The flag shuts out both the ally and the enemy, and without it either side may collect. A dead
// fighter collects nothing, even as the player with the flag off.
TEST_F(BuffPickupTest, CollectionFollowsThePlayerOnlyFlagAndNeedsALivingFighter) {
    enum class Who { Player, Ally, Enemy };
    struct Case {
        bool playerOnly;
        Who who;
        bool alive, taken;
    };
    const Case cases[] = {{true, Who::Player, true, true},    {true, Who::Ally, true, false},
                          {false, Who::Ally, true, true},     {false, Who::Enemy, true, true},
                          {false, Who::Player, false, false}, {true, Who::Enemy, true, false}};
    Character& hero = AddHero(-300);
    Character& ally = AddOther(Character::Side::Alliance, 0);
    Character& enemy = AddOther(Character::Side::Enemy, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.playerOnly << " " << static_cast<int>(c.who) << " " << c.alive);
        Character& who = c.who == Who::Player ? hero : c.who == Who::Ally ? ally : enemy;
        who.isAlive_ = c.alive;
        // Placed far from the three fighters, so the only contact is the one reported by hand
        // below.
        Buff& buff = AddBuff({1000, 500, 0});
        buff.Setup(BuffId::Regeneration, 0);
        // Set after Setup, which loads the flags from the table and would overwrite an earlier
        // value.
        buff.playerOnly = c.playerOnly;
        buff.OnTriggerEnter(ColliderOf(who));
        EXPECT_EQ(Gone(buff), c.taken);
        // The fighters are shared by the cases, so a dead one is revived before the next.
        who.isAlive_ = true;
    }
}

// Setup copies both flags from Heal's table entry, and the flight follows from autoCollect without
// a further call.
TEST_F(BuffPickupTest, AnAutoCollectBuffEndsItsFlightOnTheHero) {
    Character& hero = AddHero(400);
    // A dead fighter cannot collect, so the buff object is still there to be measured when it
    // arrives.
    hero.isAlive_ = false;  // so it stays where the flight left it
    Buff& buff = AddBuff({-200, 50, 0});
    buff.Setup(BuffId::Heal, 1);
    EXPECT_TRUE(buff.autoCollect);
    EXPECT_TRUE(buff.playerOnly);
    // The flight starts after a delay: at 0.4 s the object has not moved sideways, and by 1.6 s in
    // all it has arrived.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(buff.transform().position().x, -200);
    RunSeconds(1.2f);
    const engine::Vec3 at = buff.transform().position();
    // Read after the run, because the target is where the hero is by then and not the spot it was
    // created at.
    const engine::Vec3 heroAt = hero.transform().position();
    EXPECT_FLOAT_EQ(at.x, heroAt.x);
    EXPECT_FLOAT_EQ(at.y, heroAt.y);
}

// The refused object is put away each time, but the message for the same id is written once, so
// two attempts give a count of 1.
TEST_F(BuffPickupTest, ABuffIdOutsideTheTableIsLoggedOnceAndRefused) {
    // Has to exist before the first Setup, which is the call that logs.
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        Buff& buff = AddBuff({0, 50, 0});
        buff.Setup(static_cast<BuffId>(42), 0);
        EXPECT_TRUE(Gone(buff));
    }
    EXPECT_EQ(log.Count("buff 42 is outside"), 1u);
}

// Heal had switched both flags on and set level 3. Deactivation must bring back Regeneration,
// level 0 and both flags off, or the next use would inherit the flight and the player-only rule.
TEST_F(BuffPickupTest, ARecycledBuffComesBackWithItsTemplateValues) {
    Buff& buff = AddBuff({0, 50, 0});
    buff.Setup(BuffId::Heal, 3);
    EXPECT_TRUE(buff.collectable);
    buff.gameObject().SetActive(false);
    EXPECT_EQ(buff.buff, BuffId::Regeneration);
    EXPECT_EQ(buff.level, 0);
    EXPECT_FALSE(buff.autoCollect);
    EXPECT_FALSE(buff.playerOnly);
    EXPECT_FALSE(buff.collectable);
}

}  // namespace
}  // namespace game::testing
