// Every icon the shipped settings name is a sprite of the generated atlases, with the two stand-ins the
// views show for a missing one; every piece of equipment has an icon of its own framed in its rarity's
// colour. A contact sheet of them all at 64 pixels, as the shops show them, is written for a person to
// look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/atlas_image.h"
#include "engine/render/sprite_library.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"
#include "screenshots.h"

namespace game {
namespace {

constexpr const char* kNone = "null";  // the settings' name for "no sprite"

// Every sprite name the settings give an icon, a drop icon or a control icon, "null" left out.
std::vector<std::string> NamedIcons() {
    std::vector<std::string> names = {"equipment-default", "consumable-default",
                                      GameSettings::CoinIconName()};
    auto add = [&](const std::string& name) {
        if (name != kNone) names.push_back(name);
    };
    for (const auto& piece : EquipmentSettings::Id()) {
        add(piece.iconName);
        add(piece.dropIconName);
    }
    for (const auto& name : EquipmentSettings::EquipmentDropIconName()) add(name);
    for (const auto& item : ConsumableSettings::Id()) {
        add(item.iconName);
        add(item.controlIconName);
        add(item.dropIconName);
    }
    for (const auto& name : ConsumableSettings::ConsumableDropIconName()) add(name);
    for (const auto& status : StatusSettings::Id()) names.push_back(status.iconName);
    for (const auto& skill : SkillSettings::Id()) add(skill.iconName);
    for (const auto& action : ActionRewardSettings::Id()) add(action.iconName);
    for (const auto& achievement : AchievementSettings::Id()) add(achievement.iconName);
    return names;
}

TEST(SettingsIcons, EveryIconTheSettingsNameIsAGeneratedSprite) {
    for (const std::string& name : NamedIcons())
        EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(name)) << "no sprite \"" << name << "\"";
}

TEST(SettingsIcons, EveryStatAndEveryPieceHasAnIconOfItsOwn) {
    std::set<std::string> statuses;
    for (const auto& status : StatusSettings::Id()) statuses.insert(status.iconName);
    EXPECT_EQ(statuses.size(), StatusSettings::Id().size());
    EXPECT_FALSE(statuses.count(kNone));
    std::set<std::string> pieces;
    for (const auto& piece : EquipmentSettings::Id()) pieces.insert(piece.iconName);
    EXPECT_EQ(pieces.size(), EquipmentSettings::Id().size()) << "two pieces share an icon";
}

// The atlas images, decoded once per test.
class AtlasImages {
  public:
    ~AtlasImages() {
        for (auto& [path, image] : images_) SDL_FreeSurface(image);
    }
    SDL_Surface* Of(const engine::SpriteAtlas& atlas) {
        SDL_Surface*& image = images_[atlas.imagePath];
        std::string error;
        if (!image)
            if (SDL_Surface* read = engine::ReadAtlasImage(atlas.imagePath, error)) {
                image = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(read);
            }
        return image;
    }

  private:
    std::map<std::string, SDL_Surface*> images_;
};

TEST(SettingsIcons, EveryPieceIsFramedInItsRaritysColour) {
    AtlasImages images;
    const auto& colours = EquipmentSettings::EquipmentRarityColor();
    for (const auto& piece : EquipmentSettings::Id()) {
        SCOPED_TRACE(piece.iconName);
        const engine::SpriteLookup found = engine::SpriteLibrary::Instance().Find(piece.iconName);
        ASSERT_TRUE(found);
        SDL_Surface* image = images.Of(*found.atlas);
        ASSERT_NE(image, nullptr);
        // The frame's band, halfway down its left side, where its shading leaves the colour as it is.
        const engine::SpriteFrame& f = *found.frame;
        const int x = f.x + static_cast<int>(std::lround(f.w * 0.075)), y = f.y + f.h / 2;
        const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        const engine::Color want = colours.at(static_cast<size_t>(piece.rarity));
        EXPECT_NEAR(p[0], want.r * 255, 24);
        EXPECT_NEAR(p[1], want.g * 255, 24);
        EXPECT_NEAR(p[2], want.b * 255, 24);
    }
}

// The sheet: a row per tier of equipment in the settings' order, then the consumables and the two
// stand-ins, the stats, and the skills; each icon drawn at 64 x 64 by the software renderer, as the game
// draws it.
TEST(SettingsIcons, AContactSheetShowsEveryIconAt64Pixels) {
    std::vector<std::vector<std::string>> rows;
    std::map<int, size_t> rowOfTier;
    for (const auto& piece : EquipmentSettings::Id()) {
        auto [at, added] = rowOfTier.try_emplace(piece.stageValue, rows.size());
        if (added) rows.emplace_back();
        rows[at->second].push_back(piece.iconName);
    }
    rows.push_back({"consumable-default", "equipment-default"});
    for (const auto& item : ConsumableSettings::Id()) rows.back().push_back(item.iconName);
    rows.emplace_back();
    for (const auto& status : StatusSettings::Id()) rows.back().push_back(status.iconName);
    // The skills in rows of twenty, in id order.
    std::set<std::string> skills;
    for (const auto& skill : SkillSettings::Id())
        if (skills.insert(skill.iconName).second) {
            if (skills.size() % 20 == 1) rows.emplace_back();
            rows.back().push_back(skill.iconName);
        }

    constexpr int kCell = 68, kIcon = 64;
    size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(columns) * kCell + 4,
                                       static_cast<int>(rows.size()) * kCell + 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sheet);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    AtlasImages images;
    std::map<const engine::SpriteAtlas*, SDL_Texture*> textures;
    int drawn = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const engine::SpriteLookup found = engine::SpriteLibrary::Instance().Find(rows[r][c]);
            if (!found) continue;
            SDL_Texture*& texture = textures[found.atlas];
            if (!texture) texture = SDL_CreateTextureFromSurface(renderer, images.Of(*found.atlas));
            const engine::SpriteFrame& f = *found.frame;
            const SDL_Rect src{f.x, f.y, f.w, f.h};
            const SDL_Rect dst{4 + static_cast<int>(c) * kCell, 4 + static_cast<int>(r) * kCell, kIcon,
                               kIcon};
            drawn += SDL_RenderCopy(renderer, texture, &src, &dst) == 0;
        }
    for (auto& [atlas, texture] : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    test_support::SaveSurface(sheet, "settings_icons");
    SDL_FreeSurface(sheet);
    size_t icons = 0;
    for (const auto& row : rows) icons += row.size();
    EXPECT_EQ(drawn, static_cast<int>(icons));
}

}  // namespace
}  // namespace game
