// A movement key held down through the hero's death and the revive: once the hero stands up again and
// the controls are back, the held key walks it on, without being let go and pressed again.
#include <SDL2/SDL_keycode.h>

#include "story_play_fixture.h"

namespace game::story_play {
namespace {

TEST_F(StoryPlayTest, AMovementKeyHeldThroughDeathAndReviveWalksTheHeroOnAfterwards) {
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    Character* hero = Level::Player();
    hero->hp = 1;
    Hold(SDLK_d);  // walks right, into the enemies, and is struck down there
    for (int frame = 0; frame < 60 * 60 && Level::state == Level::State::Playing; ++frame)
        engine.RunFrames(1);
    ASSERT_EQ(Level::state, Level::State::Fail);
    RunSeconds(1);
    ASSERT_TRUE(Shown("FailDialog/Buttons/WatchVideo"));
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Finished);
    Tap("FailDialog/Buttons/WatchVideo");  // another finger; the key stays down
    RunSeconds(3);
    ASSERT_EQ(Level::state, Level::State::Playing);
    ASSERT_TRUE(hero->isAlive());

    // Clear of the enemies' reach for the walk (they would strike it down again).
    hero->hp = hero->maxHp = 1000000;
    const float from = hero->transform().position().x;
    RunSeconds(1);
    EXPECT_TRUE(Panel::Get()->rightPressed) << "the held key still holds the pad to the right";
    EXPECT_GT(hero->transform().position().x, from + 50) << "the hero walks on";
    Hold(0);
    RunSeconds(0.2f);
    EXPECT_FALSE(Panel::Get()->rightPressed) << "letting go of the key stops the walk";
}

}  // namespace
}  // namespace game::story_play
