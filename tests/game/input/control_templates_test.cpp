// The shipped battle button and movement pad templates load cleanly and work once copied into a scene.
#include "engine/assets/template_library.h"
#include "engine/core/scene.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"
#include "input_fixture.h"

namespace {

using game::Controller;
using game::VPad;

// Tests act on scene copies of the templates. The fixture's UI camera maps world units to screen
// pixels one to one, so the place given to Copy is also where a finger has to land.
class ControlTemplates : public input_test::InputFixture {
  protected:
    engine::GameObject& Copy(const char* name, engine::Vec2 at) {
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get(name);
        EXPECT_NE(original, nullptr) << name;
        return engine.scene().Instantiate(*original, {at.x, at.y, 0}, 0);
    }
};

TEST_F(ControlTemplates, BattleButtonIsWiredAndCountsAReloadDown) {
    // Taken before the copy because the count is a running total: the test asks that copying adds
    // no report, not that the total is zero.
    size_t reportsBefore = engine::LoadReport::TotalCount();
    engine::GameObject& go = Copy("battle_button", {1100, 150});
    EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
    Controller* button = go.GetComponent<Controller>();
    ASSERT_NE(button, nullptr);
    // Fatal if a part is missing, because the lines below read through these fields.
    ASSERT_TRUE(button->uiItem && button->controllerSprite && button->controllerText && button->readyEffect &&
                button->unreadyEffect && button->processedEffect && button->reloadEffect &&
                button->cooldownBar && button->cooldownText);
    EXPECT_EQ(button->state(), Controller::State::Unready);
    EXPECT_TRUE(button->unreadyEffect->activeSelf());

    button->SetIcon("icon_skill_3");
    EXPECT_EQ(button->controllerSprite->sprite, "icon_skill_3");
    // Part seconds round up, so 1.5 s left is shown as 2.
    button->StartReload(1.5f);
    EXPECT_TRUE(button->reloadEffect->activeSelf());
    EXPECT_FALSE(button->unreadyEffect->activeSelf());
    EXPECT_EQ(button->cooldownText->text, "2");
    // 80 steps of 0.02 s make 1.6 s, just past the 1.5 s reload.
    engine.RunFixedSteps(80);
    EXPECT_EQ(button->state(), Controller::State::Ready);
    EXPECT_TRUE(button->readyEffect->activeSelf());
    EXPECT_EQ(button->cooldownText->text, "");
}

TEST_F(ControlTemplates, MovementPadReadsAFingerAcrossItsArea) {
    size_t reportsBefore = engine::LoadReport::TotalCount();
    engine::GameObject& go = Copy("movement_pad", {200, 180});
    EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
    VPad* pad = go.GetComponent<VPad>();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->uiItem && pad->handle && pad->joystickSprite && pad->arrowLeftSprite &&
                pad->arrowRightSprite);
    EXPECT_EQ(pad->state(), VPad::State::Unready);

    input.FingerDown(1, {200, 180});
    Frame();
    input.FingerMove(1, {200 + 64, 180});  // half way to the right edge of the 256-wide pad
    Frame();
    // 64 of the 128 units from centre to edge give 0.5: past the dead zone, so the right flag is
    // set, but short of the edge, so there is no force.
    EXPECT_TRUE(pad->IsRight());
    EXPECT_NEAR(pad->Direction().x, 0.5f, 1e-4f);
    EXPECT_FALSE(pad->IsForceRight());
    // 300 is beyond the half width of 128, so the knob stops at 128 while the finger still counts
    // as being on the edge.
    input.FingerMove(1, {200 + 300, 180});
    Frame();
    EXPECT_TRUE(pad->IsForceRight());
    EXPECT_NEAR(pad->handle->localPosition().x, 128, 1e-3f);
    input.FingerUp(1);
    Frame();
    EXPECT_FALSE(pad->IsTouching());
    EXPECT_EQ(pad->handle->localPosition(), engine::Vec3(0, 0, -1));
}

}  // namespace
