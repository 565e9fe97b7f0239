// The contact sheet of the shipped heroes: every form of every hero of the table, as the game draws it
// standing on the fight scene's stage (a higher form reached by transforming into it), cut out of the
// frame and tiled in table order, a row of forms per hero, into <build>/screenshots/hero_contact_sheet.png
// for a person to look at. Each figure's body has to be drawn, whole within its cut (nothing of it
// touches the cut's edge), and each cut has to be unlike every other of the sheet.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "fight_scene.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/character_settings.h"
#include "game/pool/pool.h"
#include "screenshots.h"
#include "test_world.h"

namespace game::testing {
namespace {

using testing_support::FightScene;

// The cut around a figure standing at the stage's middle, facing right (a weapon held out reaches far
// ahead): the fight scene's camera looks at (0, 300) over 720 rows, so the ground's y of 0 is row 660.
constexpr int kCutW = 360, kCutH = 280;
constexpr SDL_Rect kCut{640 - 140, 660 + 20 - kCutH, kCutW, kCutH};
constexpr int kColumns = 6;

// The pixels of the cut, as 32-bit RGBA values.
std::vector<uint32_t> Cut(engine::RenderService& window) {
    window.DrawFrame();
    SDL_Surface* frame = window.ReadFrame();
    std::vector<uint32_t> pixels;
    if (!frame) return pixels;
    SDL_LockSurface(frame);
    for (int y = kCut.y; y < kCut.y + kCut.h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch);
        pixels.insert(pixels.end(), row + kCut.x, row + kCut.x + kCut.w);
    }
    SDL_UnlockSurface(frame);
    SDL_FreeSurface(frame);
    return pixels;
}

// Where a figure differs from the empty stage: its bounding box, and how many pixels.
struct Figure {
    int left = kCutW, top = kCutH, right = -1, bottom = -1, pixels = 0;
    bool TouchesEdge() const { return left == 0 || top == 0 || right == kCutW - 1 || bottom == kCutH - 1; }
};

Figure FigureIn(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& empty) {
    Figure f;
    for (int y = 0; y < kCutH; ++y)
        for (int x = 0; x < kCutW; ++x) {
            const size_t i = static_cast<size_t>(y * kCutW + x);
            if (shot[i] == empty[i]) continue;
            ++f.pixels;
            f.left = std::min(f.left, x);
            f.right = std::max(f.right, x);
            f.top = std::min(f.top, y);
            f.bottom = std::max(f.bottom, y);
        }
    return f;
}

struct HeroContactSheetTest : testing_support::TestWorld {
    HeroContactSheetTest() {
        engine::KeyValueStore::Instance().Reset();
        ResetGameData();
        GameData::Load();
    }
    ~HeroContactSheetTest() override {
        ResetGameData();
        engine::KeyValueStore::Instance().Reset();
    }

    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    engine::RenderService& window = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    FightScene fight;
};

TEST_F(HeroContactSheetTest, EveryHeroFormIsDrawnWholeAndUnlikeTheOthers) {
    ASSERT_TRUE(fight.Start(engine, 3));
    // The stage alone: the scene's own fighters leave it.
    for (Character* c : fight.Fighters()) c->gameObject().SetActive(false);
    engine.RunFixedSteps(5);

    struct Shot {
        std::string name;
        int row, column;
        std::vector<uint32_t> pixels, empty;  // the figure, and the same frame without its body
    };
    std::vector<Shot> shots;
    const auto& table = CharacterSettings::Id();
    for (size_t hero = 0; hero < table.size(); ++hero) {
        engine::GameObject* shipped = table[hero].templateRef.Get();
        ASSERT_NE(shipped, nullptr) << "hero " << hero;
        const int forms = static_cast<int>(shipped->GetComponent<Character>()->setting.size());
        engine::GameObject* copy = Pool::Spawn(shipped, nullptr, {0, 100, 0}, 0);
        ASSERT_NE(copy, nullptr);
        Character& c = *copy->GetComponent<Character>();
        c.flip(1);
        engine.RunFixedSteps(50);  // lands and stands
        for (int form = 0; form < forms; ++form) {
            for (int step = 0; step < 10 * 50 && c.mode < form; ++step) {
                if (!c.isTransform) c.TransformMode(true);
                engine.RunFixedSteps(1);
            }
            ASSERT_EQ(c.mode, form) << shipped->name();
            c.transform().SetPosition({0, c.transform().position().y, 0});
            c.flip(1);
            c.chState(Character::State::IDLE, true);
            engine.RunFixedSteps(2);
            Shot& shot = shots.emplace_back();
            shot.name = shipped->name() + " form " + std::to_string(form);
            shot.row = static_cast<int>(hero);
            shot.column = form;
            shot.pixels = Cut(window);
            // The sky moves: the frame without the figure's body (its form's aura stays) is taken at once.
            engine::Transform* body = copy->transform().Find("Body");
            ASSERT_NE(body, nullptr);
            body->gameObject().SetActive(false);
            shot.empty = Cut(window);
            body->gameObject().SetActive(true);
            ASSERT_EQ(shot.pixels.size(), static_cast<size_t>(kCutW * kCutH));
        }
        Pool::Recycle(copy);
        engine.RunFixedSteps(2);
    }

    std::map<std::vector<uint32_t>, std::string> seen;
    int rows = 0, columns = 1;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        const Figure figure = FigureIn(shot.pixels, shot.empty);
        EXPECT_GT(figure.pixels, 2000) << "a figure is drawn";
        EXPECT_FALSE(figure.TouchesEdge()) << "the figure is whole within its cut: " << figure.left << ","
                                           << figure.top << " to " << figure.right << "," << figure.bottom;
        const auto [at, added] = seen.emplace(shot.pixels, shot.name);
        EXPECT_TRUE(added) << "looks exactly like " << at->second;
        rows = std::max(rows, shot.row + 1);
        columns = std::max(columns, shot.column + 1);
    }

    // Heroes in table order, kColumns of them a band, each band as many rows high as its heroes' forms.
    const int bands = (rows + kColumns - 1) / kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCutW, bands * columns * kCutH, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_LockSurface(sheet);
    for (const Shot& shot : shots) {
        const int x0 = (shot.row % kColumns) * kCutW;
        const int y0 = ((shot.row / kColumns) * columns + shot.column) * kCutH;
        for (int y = 0; y < kCutH; ++y)
            std::copy_n(
                shot.pixels.begin() + y * kCutW, kCutW,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sheet->pixels) + (y0 + y) * sheet->pitch) +
                    x0);
    }
    SDL_UnlockSurface(sheet);
    test_support::SaveSurface(sheet, "hero_contact_sheet");
    SDL_FreeSurface(sheet);
}

}  // namespace
}  // namespace game::testing
