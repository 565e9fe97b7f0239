/*
 * Opens the rate dialog, answers it by button, by call or by back key, and checks the result, the
 * store link and that the dialog is gone. The dialog is a modal of the engine's ModalService: its
 * content can be read right after Open, while its overlay of game objects needs a frame to be
 * built or removed. Headless mode records the store link that the Rate answer opens. The recorded
 * links and the headless flag outlive a test, so the fixture clears them on both sides.
 */
#include "engine/services/rate_dialog.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/input.h"
#include "engine/render/text_mesh.h"
#include "engine/services/device.h"
#include "engine/services/links.h"
#include "engine/services/modal.h"
#include "engine/ui/ui_item.h"

namespace engine {
namespace {

// It has to be a link that Links accepts, as the tests expect to find it recorded unchanged.
constexpr const char* kStore = "https://store.example/store/apps/details?id=com.example";

class RateDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Device::SetHeadless(true);
        Links::ClearRecorded();
    }
    void TearDown() override {
        Device::SetHeadless(std::nullopt);
        Links::ClearRecorded();
    }
    // Returns whether the dialog opened. If it was refused, the handler is not kept and results
    // stays as it was.
    bool OpenRecording() {
        return RateDialog::Open("Like this game", "Please rate to support future updates!", kStore,
                                [this](RateResult r) { results.push_back(r); });
    }
    // The touch item of a drawn button of the modal on screen.
    UiItem* Button(int index) {
        // There is no overlay until a frame has run with the dialog open, so tests run one before
        // asking for a button.
        GameObject* overlay = engine.GetService<ModalService>()->Overlay();
        if (!overlay) return nullptr;
        // The drawn buttons are direct children named by their place in the view's list: "Button0"
        // is "Rate now", "Button1" is "Later" and "Button2" is "No, thanks".
        for (Transform* child : overlay->transform().children())
            if (child->gameObject().name() == "Button" + std::to_string(index))
                return child->gameObject().GetComponent<UiItem>();
        return nullptr;
    }

    Engine engine;
    std::vector<RateResult> results;
};

TEST_F(RateDialogTest, EachChoiceEndsTheDialogWithItsResultOnce) {
    // The three buttons in order, of which only the first sends the player to the store.
    struct Case {
        int button;
        RateResult result;
        bool opensStore;
    } cases[] = {{0, RateResult::Rate, true}, {1, RateResult::Later, false}, {2, RateResult::Decline, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        results.clear();
        Links::ClearRecorded();
        ASSERT_TRUE(OpenRecording());
        engine.RunFrames(1);
        UiItem* button = Button(c.button);
        ASSERT_NE(button, nullptr);
        button->clickEvent.Emit();  // what a tap on the button does
        button->clickEvent.Emit();  // a second tap on the closing dialog does nothing
        // The frame removes the closed overlay, not the click. The button is therefore still there
        // for the second Emit above but must not be used after this line.
        engine.RunFrames(1);
        EXPECT_EQ(results, std::vector<RateResult>{c.result});
        EXPECT_FALSE(RateDialog::IsOpen());
        EXPECT_EQ(engine.GetService<ModalService>()->Overlay(), nullptr);
        EXPECT_EQ(Links::Recorded(),
                  c.opensStore ? std::vector<std::string>{kStore} : std::vector<std::string>{});
    }
}

TEST_F(RateDialogTest, ShowsTitleMessageAndTheThreeChoices) {
    ASSERT_TRUE(OpenRecording());
    const ModalView* view = engine.GetService<ModalService>()->Current();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title, "Like this game");
    EXPECT_EQ(view->message, "Please rate to support future updates!");
    EXPECT_EQ(view->buttons, (std::vector<std::string>{"Rate now", "Later", "No, thanks"}));
    engine.RunFrames(1);
    GameObject* overlay = engine.GetService<ModalService>()->Overlay();
    ASSERT_NE(overlay, nullptr);
    // The labels are gathered from the whole overlay and searched, so the test does not depend on
    // their order.
    std::vector<std::string> texts;
    for (TextMesh* t : overlay->GetComponentsInChildren<TextMesh>()) texts.push_back(t->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Like this game"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "No, thanks"), texts.end());
}

TEST_F(RateDialogTest, ASecondDialogIsRefusedWhileOneIsOpen) {
    ASSERT_TRUE(OpenRecording());
    int secondCalls = 0;
    // A refusal is told by the return value alone. The second handler is never called, unlike a
    // refused advert, which reports Failed.
    EXPECT_FALSE(RateDialog::Open("t", "m", kStore, [&](RateResult) { ++secondCalls; }));
    EXPECT_TRUE(RateDialog::Choose(RateResult::Later));
    // With the dialog answered there is nothing left to choose, so a late answer returns false and
    // cannot replace the first.
    EXPECT_FALSE(RateDialog::Choose(RateResult::Rate));
    EXPECT_EQ(results, std::vector<RateResult>{RateResult::Later});
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(RateDialogTest, TheResultCallbackMayOpenTheNextDialog) {
    bool reopened = false;
    // The first dialog must be closed before its handler runs, or opening another from inside it
    // would be refused. This handler records nothing itself, so results later holds just the
    // second dialog's answer.
    ASSERT_TRUE(RateDialog::Open("t", "m", kStore, [&](RateResult) { reopened = OpenRecording(); }));
    RateDialog::Choose(RateResult::Later);
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(RateDialog::IsOpen());
    RateDialog::Choose(RateResult::Decline);
    EXPECT_EQ(results, std::vector<RateResult>{RateResult::Decline});
}

TEST_F(RateDialogTest, TheDialogStaysOpenAcrossASceneLoad) {
    ASSERT_TRUE(OpenRecording());
    engine.RunFrames(1);
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    engine.RunFrames(1);
    EXPECT_TRUE(RateDialog::IsOpen());
    // The button is looked up again after the load, because a pointer from the old scene may no
    // longer be valid.
    ASSERT_NE(Button(0), nullptr);
    Button(0)->clickEvent.Emit();
    EXPECT_EQ(results, std::vector<RateResult>{RateResult::Rate});
}

TEST_F(RateDialogTest, TheBackKeyAnswersLater) {
    Input& input = engine.AddService<Input>();
    ASSERT_TRUE(OpenRecording());
    // Called directly, without a frame, so the test decides exactly when the modal reads the
    // input.
    engine.GetService<ModalService>()->DispatchInput();  // no back key yet
    EXPECT_TRUE(results.empty());
    SDL_Event escape{};
    // Only the type and key code are filled in. The rest of the event stays zero, so it is not an
    // auto-repeat.
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    input.HandleEvent(escape);
    engine.GetService<ModalService>()->DispatchInput();
    EXPECT_EQ(results, std::vector<RateResult>{RateResult::Later});
    // The back key counts as putting the question off, so it must not open the store.
    EXPECT_TRUE(Links::Recorded().empty());
}

TEST(RateDialog, WithoutAnEngineNothingOpens) {
    int calls = 0;
    // The modal service belongs to an engine, so without one Open returns false and does not call
    // the handler.
    EXPECT_FALSE(RateDialog::Open("t", "m", kStore, [&](RateResult) { ++calls; }));
    EXPECT_FALSE(RateDialog::IsOpen());
    EXPECT_EQ(calls, 0);
}

TEST(RateDialog, AnEngineEndingWithTheDialogOpenLeavesNoneOpen) {
    {
        Engine engine;
        // The dialog is left unanswered on purpose, and its empty handler must do no harm when the
        // engine ends.
        ASSERT_TRUE(RateDialog::Open("t", "m", kStore, {}));
    }
    EXPECT_FALSE(RateDialog::IsOpen());
}

}  // namespace
}  // namespace engine
