// The hero shop's list: one entry per CharacterId value in roster order, placed along its axis when the
// shop is created, the area sized for them.
#include "game/shop/character_shop.h"

#include <gtest/gtest.h>

#include <vector>

#include "character_shop_fixture.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/ui/ui_item.h"

namespace {

using game::CharacterShop;
using game::CharacterShopItem;
using game::GameData;

// Width and height differ so that a mixed-up axis shows in the numbers: one entry to the next is
// 200 + 12 = 212 along a row and 300 + 12 = 312 down a column.
constexpr float kWidth = 200, kHeight = 300, kSpace = 12;
constexpr engine::Vec3 kAreaAt{100, 600, 0};

class CharacterShopListTest : public shop_test::CharacterShopTest {
  protected:
    // The shop, created once its fields are set as when loaded from a scene. The area's rectangle (its
    // touch item) starts at the area's position and runs `visible` units along the axis.
    CharacterShop& MakeShop(CharacterShop::ShopAxes axes, float visible,
                            const char* prefab = shop_test::kEntryTemplate) {
        engine::GameObject& go = UiObject("CharacterShop", {0, 0, 0});
        // The shop stays inactive until its fields are set, because activation builds the list
        // from them. Tests can therefore read Items() as soon as MakeShop returns.
        go.SetActive(false);
        engine::GameObject& areaObject = UiObject("ShopArea", kAreaAt, &go.transform());
        auto& rect = areaObject.AddComponent<engine::UiItem>();
        const bool vertical = axes == CharacterShop::ShopAxes::YAxis;
        // Across the axis the rectangle fits one entry with a gap on both sides: 224 wide for a
        // column, 324 high for a row.
        rect.size = vertical ? engine::Vec2{kWidth + 2 * kSpace, visible}
                             : engine::Vec2{visible, kHeight + 2 * kSpace};
        // The centre is an offset from the object's position, with y pointing up. For a 224 by 700
        // column it is {112, -350}, which puts the top left corner on kAreaAt.
        rect.center = {rect.size.x * 0.5f, -rect.size.y * 0.5f};
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        // Starts as the opposite of the wanted axis, so the later axis check passes only if the
        // shop really wrote it.
        area->axis = vertical ? engine::UiAxis::Horizontal : engine::UiAxis::Vertical;  // the shop sets it
        area->content = &UiObject("Content", kAreaAt, &areaObject.transform()).transform();
        auto& shop = go.AddComponent<CharacterShop>();
        shop.itemPrefab.name = prefab;
        shop.shopArea = area;
        shop.shopAxes = axes;
        shop.displayWidth = vertical ? 0 : visible;
        shop.displayHeight = vertical ? visible : 0;
        shop.displayItemWidth = kWidth;
        shop.displayItemHeight = kHeight;
        shop.displayItemSpace = kSpace;
        go.SetActive(true);
        return shop;
    }

    // The area made by the latest MakeShop call, null before the first. Each call replaces it.
    engine::UiScrollArea* area = nullptr;
};

TEST_F(CharacterShopListTest, BuildsOneEntryPerHeroAlongItsAxis) {
    const int heroes = static_cast<int>(engine::EnumCount<game::CharacterId>());
    // With more characters in the settings than in the enum, a list sized from the settings would
    // fail the count below.
    ASSERT_LT(heroes, static_cast<int>(characters().character.size())) << "the settings hold more heroes";
    const struct {
        const char* name;
        CharacterShop::ShopAxes axes;
        engine::Vec3 step;
        engine::UiAxis axis;
        float visible;
    } cases[] = {
        {"a row", CharacterShop::ShopAxes::XAxis, {kWidth + kSpace, 0, 0}, engine::UiAxis::Horizontal, 500},
        {"a column",
         CharacterShop::ShopAxes::YAxis,
         {0, -(kHeight + kSpace), 0},
         engine::UiAxis::Vertical,
         700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterShop& shop = MakeShop(c.axes, c.visible);
        ASSERT_EQ(static_cast<int>(shop.Items().size()), heroes);
        // Centre of the first entry, half an entry plus one gap in from the corner: x = 100 + 100
        // + 12 = 212, y = 600 - (150 + 12) = 438. In a row, entry 2 then sits at x = 212 + 2 * 212
        // = 636.
        const engine::Vec3 first =
            kAreaAt + engine::Vec3{kWidth * 0.5f + kSpace, -(kHeight * 0.5f + kSpace), 0};
        for (int i = 0; i < heroes; ++i) {
            const CharacterShopItem& item = *shop.Items()[static_cast<size_t>(i)];
            EXPECT_EQ(item.characterId, i);
            EXPECT_TRUE(item.isReady);
            EXPECT_EQ(item.transform().parent(), area->content.Get());
            EXPECT_FLOAT_EQ(item.transform().position().x, first.x + c.step.x * i);
            EXPECT_FLOAT_EQ(item.transform().position().y, first.y + c.step.y * i);
        }
        const float along = c.axis == engine::UiAxis::Horizontal ? kWidth : kHeight;
        // One gap leads and one follows each entry, so two entries in a row would need 2 * 212 +
        // 12 = 436.
        EXPECT_FLOAT_EQ(area->ContentLength(), heroes * (along + kSpace) + kSpace);
        EXPECT_FLOAT_EQ(area->VisibleLength(), c.visible);
        EXPECT_EQ(area->axis, c.axis);
        EXPECT_EQ(shop.content.Get(), area->content.Get());
        EXPECT_EQ(shop.contentOrigin, kAreaAt);
        // The cursor is relative to the content's origin and ends one step past the last entry,
        // where another would go.
        EXPECT_EQ(shop.cursor, first - kAreaAt + c.step * static_cast<float>(heroes));
        shop.gameObject().Destroy();
        // A frame runs after the destruction, before the next case builds a shop with the same
        // object names.
        engine.Frame(kStep);
    }
}

TEST_F(CharacterShopListTest, AMissingEntryTemplateBuildsNothingAndSaysSo) {
    // Must exist before MakeShop, since the message is logged while the shop is being activated.
    engine::LogCapture capture;
    CharacterShop& shop = MakeShop(CharacterShop::ShopAxes::XAxis, 500, "NoSuchEntry");
    EXPECT_TRUE(shop.Items().empty());
    EXPECT_EQ(Shown(*area->content).size(), 0u);
    EXPECT_EQ(capture.Count("CharacterShop: entry template 'NoSuchEntry' not found"), 1u);
}

}  // namespace
