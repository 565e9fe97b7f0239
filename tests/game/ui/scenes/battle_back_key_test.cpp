// The back key in a battle entered through the loading scene does what the HUD's state button does, from
// the start dialog on: it starts the fight, pauses it, and continues it.
#include <gtest/gtest.h>

#include "game/levels/level.h"
#include "game/levels/story_play_fixture.h"
#include "ui_input.h"

namespace game::story_play {
namespace {

using BattleBackKeyTest = StoryPlayTest;

TEST_F(BattleBackKeyTest, FollowsTheStateButtonFromTheStartDialogOn) {
    OpenStoryOneOne();
    ASSERT_TRUE(Shown("StartDialog"));
    struct Step {
        Level::State after;
        bool startDialog, pauseDialog;
    };
    const Step steps[] = {
        {Level::State::Playing, false, false},  // the start dialog's PLAY
        {Level::State::Paused, false, true},
        {Level::State::Playing, false, false},
        {Level::State::Paused, false, true},
    };
    int press = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++press);
        test_support::PlayKeyPress("Escape");
        RunSeconds(1.0f);
        EXPECT_EQ(Level::state, s.after);
        EXPECT_EQ(Shown("StartDialog"), s.startDialog);
        EXPECT_EQ(Shown("PauseDialog"), s.pauseDialog);
    }
    Screenshot("battle_back_key_paused");
}

}  // namespace
}  // namespace game::story_play
