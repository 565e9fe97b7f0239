// The equipment shop: the offers it lists and where, each offer's three states, its price texts, and a
// purchase: what it pays, where the piece goes, what is saved and announced, and in which order.
#include "game/shop/equipment_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/ui_scroll_area.h"
#include "equipment_shop_fixture.h"
#include "game/data/settings/game_settings.h"
#include "game/shop/equipment_shop_item.h"

namespace equipment_shop_test {
namespace {

using engine::UiAxis;
using game::EquipmentShop;
using game::EquipmentShopItem;

// The defaults describe a vertical list with both filters off. `rarity` and `type` count only when
// their `all` flag is false: the "gloves only" case below sets Epic with `allRarity` true and
// still expects piece 6, which the Epic filter leaves out.
struct ShopConfig {
    UiAxis axis = UiAxis::Vertical;
    float itemWidth = 300;
    float itemHeight = 80;
    float itemSpace = 10;
    bool allRarity = true;
    EquipmentRarity rarity = EquipmentRarity::Common;
    bool allType = true;
    EquipmentSlotType type = EquipmentSlotType::Armor;
};

class EquipmentShopListTest : public EquipmentShopTest {
  protected:
    // A shop built as a scene builds it: its fields set before its object wakes.
    EquipmentShop& MakeShop(const ShopConfig& c, engine::Vec2 areaAt = {-100, 200}) {
        engine::UiScrollArea& area = MakeArea(areaAt);
        engine::GameObject& go = engine.scene().CreateObject("EquipmentShop");
        // Adding the component to an active object would wake the shop at once, with no area,
        // prefab or sizes set yet.
        go.SetActive(false);
        auto& shop = go.AddComponent<EquipmentShop>();
        shop.itemPrefab.name = "equipment_shop_item";
        shop.shopArea = engine::Ref<engine::UiScrollArea>(&area);
        shop.shopAxes = c.axis;
        shop.displayWidth = 700;
        shop.displayHeight = 400;
        shop.displayItemWidth = c.itemWidth;
        shop.displayItemHeight = c.itemHeight;
        shop.displayItemSpace = c.itemSpace;
        shop.displayAllRarity = c.allRarity;
        shop.displayRarity = c.rarity;
        shop.displayAllType = c.allType;
        shop.displayType = c.type;
        // The list is built inside this call, so callers can read `content`, `cursor` and the
        // entries as soon as MakeShop returns.
        go.SetActive(true);
        return shop;
    }
    // Reads the ids from the entry objects under the content, in their order there, so it checks
    // what was really built and not what `Offers()` reports.
    static std::vector<int> ShownIds(const EquipmentShop& shop) {
        std::vector<int> ids;
        for (auto* item : Entries<EquipmentShopItem>(shop.content.Get())) ids.push_back(item->equipmentId);
        return ids;
    }
};

TEST_F(EquipmentShopListTest, PlacesOneOfferPerStepAndSizesTheContent) {
    // Sizes with fractions, so a step or a length that drops a gap or a half item is caught.
    const struct {
        UiAxis axis;
        float width, height, space;
        float stepX, stepY;
        // The length is one step per item plus a closing gap: 6 * 88 + 7.5 = 535.5 down, 6 * 130.5
        // + 10 = 793 across. The visible part is the display size along the scroll axis, so 400 or
        // 700.
        float length, visible;
    } cases[] = {
        {UiAxis::Vertical, 300, 80.5f, 7.5f, 0, -88, 6 * 88 + 7.5f, 400},
        {UiAxis::Horizontal, 120.5f, 90, 10, 130.5f, 0, 6 * 130.5f + 10, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.axis));
        ShopConfig config;
        config.axis = c.axis;
        config.itemWidth = c.width;
        config.itemHeight = c.height;
        config.itemSpace = c.space;
        EquipmentShop& shop = MakeShop(config, {-100, 200});
        const auto items = Entries<EquipmentShopItem>(shop.content.Get());
        ASSERT_EQ(items.size(), 6u) << "every piece on sale";
        // Items are placed by their centre, one gap in from the top left corner, with y falling
        // downwards. The vertical case starts at x = 150 + 7.5 = 157.5 and y = -(40.25 + 7.5) =
        // -47.75.
        const float firstX = c.width * 0.5f + c.space;
        const float firstY = -(c.height * 0.5f + c.space);
        for (size_t i = 0; i < items.size(); ++i) {
            const engine::Vec3 local = items[i]->transform().localPosition();
            EXPECT_FLOAT_EQ(local.x, firstX + static_cast<float>(i) * c.stepX) << i;
            EXPECT_FLOAT_EQ(local.y, firstY + static_cast<float>(i) * c.stepY) << i;
            EXPECT_TRUE(items[i]->isReady);
        }
        EXPECT_FLOAT_EQ(shop.shopArea->ContentLength(), c.length);
        EXPECT_FLOAT_EQ(shop.shopArea->VisibleLength(), c.visible);
        EXPECT_EQ(shop.shopArea->axis, c.axis);
        EXPECT_EQ(shop.content.Get(), shop.shopArea->content.Get());
        EXPECT_FLOAT_EQ(shop.contentOrigin.x, -100);
        EXPECT_FLOAT_EQ(shop.contentOrigin.y, 200);
        // Six steps past the first place: y = -47.75 - 528 = -575.75 in the vertical case, x =
        // 70.25 + 783 = 853.25 in the horizontal one. The other coordinate never moves.
        EXPECT_FLOAT_EQ(shop.cursor.x, firstX + 6 * c.stepX) << "the cursor waits at the seventh place";
        EXPECT_FLOAT_EQ(shop.cursor.y, firstY + 6 * c.stepY);
    }
}

// Piece 2 is missing even with both filters off, as it is not on sale. Two active filters must
// both match: Epic {1, 4, 5} and gloves {1, 5, 6} leave {1, 5}.
TEST_F(EquipmentShopListTest, FiltersKeepIdOrderAndNeverOfferAPieceNotOnSale) {
    const struct {
        const char* name;
        bool allRarity;
        EquipmentRarity rarity;
        bool allType;
        EquipmentSlotType type;
        std::vector<int> ids;
    } cases[] = {
        {"everything", true, EquipmentRarity::Common, true, EquipmentSlotType::Armor, {0, 1, 3, 4, 5, 6}},
        {"Epic only", false, EquipmentRarity::Epic, true, EquipmentSlotType::Armor, {1, 4, 5}},
        {"gloves only", true, EquipmentRarity::Epic, false, EquipmentSlotType::Glove, {1, 5, 6}},
        {"Epic gloves", false, EquipmentRarity::Epic, false, EquipmentSlotType::Glove, {1, 5}},
        {"no Legendaries", false, EquipmentRarity::Legendaries, true, EquipmentSlotType::Armor, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopConfig config;
        config.allRarity = c.allRarity;
        config.rarity = c.rarity;
        config.allType = c.allType;
        config.type = c.type;
        const EquipmentShop& shop = MakeShop(config);
        // The computed offers and the built entries are compared separately, so an entry that is
        // skipped, doubled or out of order shows up even when the offers are right.
        EXPECT_EQ(shop.Offers(), c.ids);
        EXPECT_EQ(ShownIds(shop), c.ids);
        if (c.ids.empty()) {
            EXPECT_FLOAT_EQ(shop.shopArea->ContentLength(), config.itemSpace) << "an empty list is one gap";
        }
    }
}

// The lists are compared by pointer, so a rebuild that made equal entries anew would still fail.
// Coins, re-enabling, a held piece and the equipment event may change how an offer looks, not
// which objects exist.
TEST_F(EquipmentShopListTest, IsBuiltOnceWhateverThePlayerOwnsOrShows) {
    EquipmentShop& shop = MakeShop({});
    const auto first = Entries<EquipmentShopItem>(shop.content.Get());
    GameData::coin = 5000;
    shop.gameObject().SetActive(false);
    shop.gameObject().SetActive(true);
    Hold(0, 0);
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    EXPECT_EQ(Entries<EquipmentShopItem>(shop.content.Get()), first);
}

TEST_F(EquipmentShopListTest, AnAreaWithoutContentListsNothingAndSaysSo) {
    // The capture has to be open before the object wakes, because the message is logged during
    // that call. `shopArea` is left unset here, and `content` then stays null.
    engine::LogCapture log;
    engine::GameObject& go = engine.scene().CreateObject("EquipmentShop");
    go.SetActive(false);
    auto& shop = go.AddComponent<EquipmentShop>();
    shop.itemPrefab.name = "equipment_shop_item";
    go.SetActive(true);
    EXPECT_EQ(shop.content.Get(), nullptr);
    EXPECT_TRUE(log.Contains("EquipmentShop: the list area has no content to fill"));
}

}  // namespace
}  // namespace equipment_shop_test
