// Stage 1-1 through the real scenes: the camera stops where the stage ends, and the hero's whole figure
// (and the BLOCK words that rise over him) stays in the view however long the player walks into an edge,
// on the right from the start and on the left after a reborn, and what drops at an edge is still his.
#include <SDL2/SDL_keycode.h>

#include <string>

#include "drawn_rect.h"
#include "engine/assets/template_library.h"
#include "engine/render/camera.h"
#include "engine/services/adverts.h"
#include "game/combat/item.h"
#include "game/pool/pool.h"
#include "game/ui/widgets/popup.h"
#include "story_play_fixture.h"

namespace game::story_play {
namespace {

using test_support::Describe;
using test_support::DrawnRectOf;
using test_support::Inside;
using test_support::ViewOf;

class HeroInViewTest : public StoryPlayTest {
  protected:
    // Holds a key for `seconds`, checking every frame that the hero's figure and the words over him lie
    // inside the camera's view. Returns the frames on which something was outside (none is the pass).
    int HoldCheckingView(int32_t key, float seconds, const std::string& side) {
        int outside = 0;
        Hold(key);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine.RunFrames(1);
            const engine::ClipRect view = ViewOf(*engine::Camera::Get());
            Character* hero = Level::Player();
            const auto figure = DrawnRectOf(window, hero->animator->gameObject());
            EXPECT_TRUE(figure) << "the hero draws";
            if (figure && !Inside(*figure, view) && outside++ == 0)
                ADD_FAILURE() << side << ": the hero's figure " << Describe(*figure) << " leaves the view "
                              << Describe(view) << " after " << frame / 60.f << " s";
            for (engine::Transform* child : hero->transform().children()) {
                if (!child->gameObject().activeInHierarchy() || !child->gameObject().GetComponent<Popup>())
                    continue;
                ++popups;
                const auto word = DrawnRectOf(window, child->gameObject());
                if (word && !Inside(*word, view) && outside++ == 0)
                    ADD_FAILURE() << side << ": a word over the hero " << Describe(*word)
                                  << " leaves the view " << Describe(view);
            }
        }
        Hold(0);
        return outside;
    }
    // Hero x against the stage edge he walked to, for the message.
    float DistanceToEdge(float edge) { return std::abs(Level::Player()->transform().position().x - edge); }

    int popups = 0;  // frames with a word over the hero, summed
};

TEST_F(HeroInViewTest, WalkingIntoEitherEdgeKeepsTheWholeHeroAndHisBlockWordsInView) {
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    Character* hero = Level::Player();
    // Every blow on him is blocked: the enemies that catch up keep raising BLOCK over him.
    hero->isBarrier = true;

    EXPECT_EQ(HoldCheckingView(SDLK_d, 10, "right"), 0);
    EXPECT_NEAR(engine::Camera::Get()->transform().position().x, Level::Get()->cameraMaxX, 1)
        << "the camera stopped at the stage's right end";
    EXPECT_LT(DistanceToEdge(Level::RightBound()), 250) << "the hero walked up to the edge";
    EXPECT_GT(popups, 0) << "blocked blows showed their word";
    Screenshot("hero_at_right_edge");

    // A coin that falls against the edge still lies where he picks it up.
    engine::GameObject* coin = Pool::Spawn(engine::TemplateLibrary::Instance().Get("item_coin"),
                                           Level::ItemParent(), {Level::RightBound() - 5, 80, 0}, 0);
    ASSERT_NE(coin, nullptr);
    coin->GetComponent<Item>()->Drop(RewardType::Coin, 5, 0);
    const int coins = Level::coin;
    EXPECT_EQ(HoldCheckingView(SDLK_d, 3, "right"), 0);
    EXPECT_GT(Level::coin, coins) << "the coin at the edge was collected";

    // He falls, is reborn after a watched advert and walks the other way.
    hero->isBarrier = false;
    hero->hp = 1;
    PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail);
    RunSeconds(1);
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Finished);
    Tap("FailDialog/Buttons/WatchVideo");
    RunSeconds(3);
    ASSERT_EQ(Level::state, Level::State::Playing);
    hero->isBarrier = true;
    EXPECT_EQ(HoldCheckingView(SDLK_a, 10, "left"), 0);
    EXPECT_NEAR(engine::Camera::Get()->transform().position().x, Level::Get()->cameraMinX, 1)
        << "the camera stopped at the stage's left end";
    EXPECT_LT(DistanceToEdge(Level::LeftBound()), 250) << "the hero walked up to the edge";
    Screenshot("hero_at_left_edge");
}

}  // namespace
}  // namespace game::story_play
