// Auto mode through the real scenes: story stage 1-1 opened from the start scene, its play button
// tapped, and no key pressed after. In Auto mode the hero is the player's (its HUD follows it) but its
// own AI fights: it walks to the enemies and wins the stage alone within the stage's time. Without Auto mode
// the same hero is the keyboard's and stands where it was put.
#include <cmath>
#include <string>

#include "engine/platform/text_format.h"
#include "engine/render/text_mesh.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "story_play_fixture.h"

namespace game::story_play {
namespace {

struct Case {
    bool autoPlayer;
    Character::ControlSource control;
    bool wins;
};
struct AutoPlayTest : StoryPlayTest, ::testing::WithParamInterface<Case> {};

TEST_P(AutoPlayTest, AutoModeHandsThePlayersHeroToItsAiWithItsHudStillBound) {
    const Case& k = GetParam();
    Character::autoPlayer = k.autoPlayer;
    OpenStoryOneOne();
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    Character& hero = *Level::Player();
    const float startX = hero.transform().position().x;
    EXPECT_EQ(hero.controlMode, k.control);
    EXPECT_TRUE(hero.isPlayer());
    EXPECT_EQ(hero.panelMode, Character::PanelKind::Player);

    // The stage's own time limit for the win; ten seconds to see a hero nobody plays stand still.
    ASSERT_GT(Level::duration, 0);
    const int limit = k.wins ? static_cast<int>(Level::duration * 60) : 60 * 10;
    int frame = 0;
    for (; frame < limit && Level::state == Level::State::Playing; ++frame) engine.RunFrames(1);
    if (!k.wins) {
        EXPECT_EQ(Level::state, Level::State::Playing);
        EXPECT_EQ(hero.transform().position().x, startX) << "nobody steers it";
        return;
    }
    EXPECT_EQ(Level::state, Level::State::Complete) << "after " << frame / 60 << " s";
    EXPECT_GT(std::abs(hero.transform().position().x - startX), 200) << "it walked to the enemies";
    // The HUD's health bar shows the hero's own health, hurt or not.
    const AutoBarPanel* health = Panel::GetHealthBar();
    ASSERT_NE(health, nullptr);
    ASSERT_TRUE(health->progressText);
    EXPECT_EQ(health->progressText->text, engine::FormatN0(hero.hp));
}

INSTANTIATE_TEST_SUITE_P(ByControl, AutoPlayTest,
                         ::testing::Values(Case{false, Character::ControlSource::Manual, false},
                                           Case{true, Character::ControlSource::AI, true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.autoPlayer ? std::string("Auto") : std::string("Keyboard");
                         });

}  // namespace
}  // namespace game::story_play
