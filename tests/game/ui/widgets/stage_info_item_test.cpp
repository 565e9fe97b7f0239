// The reward tile, copied from its shipped template: the fill of each reward kind, the claim mark and
// the view button.
#include "game/ui/widgets/stage_info_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_item.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "test_world.h"

namespace {

using game::RewardType;
using game::StageInfoItem;

// A tint no reward uses, so a fill that forgets the background shows.
constexpr engine::Color kUntouched{0.1f, 0.2f, 0.3f, 0.4f};

// The list is reached through a function so that the lambda installed by the fixture can add to it
// without capturing anything. It lives as long as the program, which is why the constructor clears
// it for each test.
std::vector<int>& OpenedInfo() {
    static std::vector<int> opened;
    return opened;
}

class StageInfoItemTest : public testing_support::TestWorld {
  protected:
    StageInfoItemTest() {
        OpenedInfo().clear();
        StageInfoItem::showEquipmentInfo = [](int id) { OpenedInfo().push_back(id); };
    }
    ~StageInfoItemTest() override {
        // The hook is static, so it is taken down here and does not stay installed for tests that
        // follow.
        StageInfoItem::showEquipmentInfo = nullptr;
        // One test overrides the settings with a changed icon name. Unloading them keeps that
        // change from reaching the next test.
        game::GameSettings::Unload();
    }

    // A tile from the shipped template, every part set away from what any fill writes: the icon on a
    // sprite no reward uses, the tint off, the view button, amount and claim mark all showing.
    StageInfoItem& MakeTile() {
        // The report total is compared with its value before the template is fetched, so earlier
        // reports do not count against this one.
        const size_t reportsBefore = engine::LoadReport::TotalCount();
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get("stage_info_item");
        EXPECT_NE(original, nullptr);
        engine::GameObject& go = engine.scene().Instantiate(*original, {640, 360, 0}, 0);
        EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore) << "the template loads cleanly";
        StageInfoItem* tile = go.GetComponent<StageInfoItem>();
        // The tests follow these five links without checking them again, so a link missing from
        // the template is reported here by name.
        EXPECT_TRUE(tile && tile->itemIcon && tile->itemBg && tile->claimIcon && tile->viewButton &&
                    tile->valueText);
        EXPECT_FALSE(tile->isReady);
        tile->itemIcon->SetSprite("untouched");
        tile->itemBg->color = kUntouched;
        tile->viewButton->SetActive(true);
        tile->valueText->gameObject().SetActive(true);
        tile->valueText->SetText("untouched");
        tile->claimIcon->SetActive(true);
        return *tile;
    }

    // The amount is hidden by switching its object off, so the text may still hold an old string
    // while nothing is shown.
    static bool ValueShown(const StageInfoItem& t) { return t.valueText->gameObject().activeSelf(); }
    // This runs the click event on the button's item directly, so the binding in the template is
    // exercised without a finger press or a frame.
    static void ClickView(const StageInfoItem& t) {
        t.viewButton->GetComponent<engine::UiItem>()->onClick.Run(*t.viewButton);
    }
};

struct FillCase {
    const char* name;
    RewardType type;
    // The id is a position in the equipment or consumable settings and stays 0 for the currencies.
    // Equipment shows no amount, so its value is 0.
    int value, id;
    std::string icon;
    engine::Color background;
    bool viewButton;
    std::optional<std::string> text;  // nullopt: the amount is hidden
};

// One piece that is not of the first rarity, so a wrong colour index shows.
int RareEquipment() {
    // The returned id is the index of the piece in this list, which is also how the tile and
    // FillCases look it up.
    const auto& pieces = game::EquipmentSettings::Id();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].rarity != game::EquipmentRarity::Common) return static_cast<int>(i);
    return -1;
}

std::vector<FillCase> FillCases() {
    using game::GameSettings;
    const int piece = RareEquipment();
    const auto& equipment = game::EquipmentSettings::Id()[static_cast<size_t>(piece)];
    // The rarity doubles as an index into the colour list, so the expected background follows the
    // settings and is not fixed here.
    const auto rarity = static_cast<size_t>(equipment.rarity);
    const int consumable = static_cast<int>(game::ConsumableId::support03SuperHealKit);
    // Currency amounts are written out in full, so 1500 gives "1500", and a consumable's count of
    // 3 gives "x3". The rows must keep the order of kKindNames, because both are read with the
    // same index.
    return {
        {"Coin", RewardType::Coin, 1500, 0, GameSettings::CoinIconName(), GameSettings::CoinBgColor(), false,
         "1500"},
        {"Diamond", RewardType::Diamond, 25, 0, GameSettings::DiamondIconName(),
         GameSettings::DiamondBgColor(), false, "25"},
        {"Ruby", RewardType::Ruby, 1000000, 0, GameSettings::RubyIconName(), GameSettings::RubyBgColor(),
         false, "1000000"},
        {"Equipment", RewardType::Equipment, 0, piece, equipment.iconName,
         game::EquipmentSettings::EquipmentRarityColor()[rarity], true, std::nullopt},
        {"Consumable", RewardType::Consumable, 3, consumable,
         game::ConsumableSettings::Id()[static_cast<size_t>(consumable)].iconName, engine::Color::White(),
         false, "x3"},
    };
}

class StageInfoItemFill : public StageInfoItemTest, public ::testing::WithParamInterface<size_t> {};

// The names are spelled out so that registering the cases reads no settings.
constexpr const char* kKindNames[] = {"Coin", "Diamond", "Ruby", "Equipment", "Consumable"};

TEST_P(StageInfoItemFill, FillsTheTileForItsKind) {
    // The table is built inside the test body, when the settings can be read, and the parameter is
    // just an index into it.
    const FillCase c = FillCases()[GetParam()];
    // Stops the test if the two lists have drifted apart, since the case would then run under the
    // wrong name.
    ASSERT_STREQ(c.name, kKindNames[GetParam()]);
    ASSERT_FALSE(c.icon.empty());
    StageInfoItem& tile = MakeTile();
    tile.Setup(c.type, c.value, c.id, false);

    EXPECT_EQ(tile.itemType, c.type);
    EXPECT_EQ(tile.itemValue, c.value);
    EXPECT_EQ(tile.itemId, c.id);
    EXPECT_TRUE(tile.isReady);
    EXPECT_EQ(tile.itemIcon->sprite, c.icon);
    EXPECT_EQ(tile.itemBg->color, c.background);
    // MakeTile left the button on, so the four kinds that expect it off show that Setup switches
    // it off.
    EXPECT_EQ(tile.viewButton->activeSelf(), c.viewButton);
    EXPECT_EQ(ValueShown(tile), c.text.has_value());
    if (c.text) {
        EXPECT_EQ(tile.valueText->text, *c.text) << "a plain number: no grouping, no short form";
    }
    // The mark was also on beforehand, so passing false for claimed has to hide it and not merely
    // leave it alone.
    EXPECT_FALSE(tile.claimIcon->activeSelf());
}

// The range leaves out its end, so it yields 0 to 4, one for each entry of kKindNames. A new kind
// needs a row in FillCases, a name there and a larger end here.
INSTANTIATE_TEST_SUITE_P(EachRewardKind, StageInfoItemFill, ::testing::Range<size_t>(0, 5),
                         [](const auto& info) { return std::string(kKindNames[info.param]); });

TEST_F(StageInfoItemTest, TheClaimMarkFollowsTheFlagAndATileWithoutOneIsLeftAlone) {
    StageInfoItem& tile = MakeTile();
    tile.Setup(RewardType::Coin, 10, 0, true);
    EXPECT_TRUE(tile.claimIcon->activeSelf());
    // The mark can be changed after Setup without filling the tile again.
    tile.SetClaimed(false);
    EXPECT_FALSE(tile.claimIcon->activeSelf());

    StageInfoItem& bare = MakeTile();
    // The pointer is kept before the link is cleared, so the test can still look at the object
    // that the tile no longer knows.
    engine::GameObject* mark = bare.claimIcon.Get();
    bare.claimIcon = nullptr;
    // Claimed is true here, but without a link there is no mark to switch. The fill and the ready
    // flag must still go through, so the amount reads "4".
    bare.Setup(RewardType::Ruby, 4, 0, true);
    EXPECT_TRUE(bare.isReady);
    EXPECT_EQ(bare.valueText->text, "4");
    EXPECT_TRUE(mark->activeSelf()) << "the unlinked mark is not the tile's any more";
}

TEST_F(StageInfoItemTest, AnIconNamedNullKeepsTheTemplatesSprite) {
    auto settings = std::make_unique<game::GameSettings>(game::GameSettings::Instance());
    settings->diamondIconName = "null";
    // Override takes ownership of the changed copy. It has to run before Setup, which reads the
    // icon name.
    game::GameSettings::Override(std::move(settings));
    StageInfoItem& tile = MakeTile();
    tile.Setup(RewardType::Diamond, 8, 0, false);
    // The name is the four-letter text "null", not a null pointer. It means that no sprite is set,
    // so the one from MakeTile stays.
    EXPECT_EQ(tile.itemIcon->sprite, "untouched");
    EXPECT_EQ(tile.itemBg->color, game::GameSettings::DiamondBgColor()) << "the rest of the fill still runs";
    EXPECT_EQ(tile.valueText->text, "8");
}

TEST_F(StageInfoItemTest, AnUnknownKindFillsNothingButStillSetsTheClaimMarkAndReadiness) {
    StageInfoItem& tile = MakeTile();
    // 7 matches none of the five kinds, so the value 5 and the id 2 are not shown anywhere. The
    // claim mark and the ready flag do not depend on the kind.
    tile.Setup(static_cast<RewardType>(7), 5, 2, false);
    EXPECT_TRUE(tile.isReady);
    EXPECT_FALSE(tile.claimIcon->activeSelf());
    EXPECT_EQ(tile.itemIcon->sprite, "untouched");
    EXPECT_EQ(tile.itemBg->color, kUntouched);
    EXPECT_TRUE(tile.viewButton->activeSelf());
    EXPECT_EQ(tile.valueText->text, "untouched");
}

TEST_F(StageInfoItemTest, AnIdOutsideTheSettingsLogsOnceAndKeepsTheTemplatesIcon) {
    engine::LogCapture log;
    for (RewardType type : {RewardType::Equipment, RewardType::Consumable}) {
        // One id lies below the list and one past its end. Each kind therefore fails twice across
        // different tiles, yet its message is counted once.
        for (int id : {-1, 100000}) {
            StageInfoItem& tile = MakeTile();
            tile.Setup(type, 2, id, false);
            EXPECT_TRUE(tile.isReady);
            EXPECT_EQ(tile.itemIcon->sprite, "untouched");
            // The button depends on the kind alone, so a bad equipment id still leaves it showing.
            EXPECT_EQ(tile.viewButton->activeSelf(), type == RewardType::Equipment);
        }
    }
    EXPECT_EQ(log.Count("equipment id"), 1u);
    EXPECT_EQ(log.Count("consumable id"), 1u);
}

TEST_F(StageInfoItemTest, TheViewButtonOpensTheInformationOfAReadyEquipmentTileOnly) {
    const int piece = RareEquipment();
    StageInfoItem& notReady = MakeTile();
    // The fields are set without Setup, so isReady stays false. Type and id are both valid, which
    // leaves the flag as the one thing holding the click back.
    notReady.itemType = RewardType::Equipment;
    notReady.itemId = piece;
    ClickView(notReady);
    StageInfoItem& coin = MakeTile();
    coin.Setup(RewardType::Coin, 100, 0, false);
    ClickView(coin);
    EXPECT_TRUE(OpenedInfo().empty());

    StageInfoItem& equipment = MakeTile();
    equipment.Setup(RewardType::Equipment, 0, piece, false);
    ClickView(equipment);
    // Exactly one entry also confirms that the two earlier clicks added nothing.
    EXPECT_EQ(OpenedInfo(), std::vector<int>{piece});

    // Without an information view installed the tap is logged once and does nothing else.
    StageInfoItem::showEquipmentInfo = nullptr;
    engine::LogCapture log;
    ClickView(equipment);
    ClickView(equipment);
    EXPECT_EQ(log.Count("no equipment information view"), 1u);
}

}  // namespace
