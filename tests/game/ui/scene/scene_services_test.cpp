// The scene controller's notice line, saved volumes and delayed change of scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"
#include "test_world.h"

namespace {

using game::Scene;
using game::SceneEvent;

// Tests the scene controller through a minimal concrete behaviour that adds nothing to Scene but
// its type name and the registration of its fields and methods. MakeScene builds a controller with
// a notice line and two audio sources, and the tests then use Scene's static calls, which reach
// the current controller. Notices are followed one physics step at a time by recording the alpha
// of the text and the background, and the trace is compared with the expected fade at given
// seconds. The other tests cover saved volumes and a change of scene run by name.
class ServiceScene : public engine::Behaviour<ServiceScene, Scene> {
  public:
    static constexpr std::string_view kTypeName = "SceneServicesTestScene";
    template <class V>
    void Fields(V& v) {
        SceneFields(v);
    }
    static void Methods(engine::MethodTable<ServiceScene>& m) { SceneMethods(m); }
};

constexpr engine::Color kTextColor{1, 0.9f, 0.2f, 1};
// The alpha of 0.5 is what makes the background differ from the text: it has to stop at its own
// alpha while the text goes on to 1.
constexpr engine::Color kBgColor{0.1f, 0.2f, 0.3f, 0.5f};  // a half-transparent background

// One physics step's alpha of the notice's text and background.
struct Sample {
    float text = 0, bg = 0;
};

class SceneServicesTest : public testing_support::TestWorld {
  protected:
    void TearDown() override {
        // Time scale and volumes are static, so a test that stops time or changes a volume would
        // otherwise affect the next one.
        engine::Time::SetScale(1);
        game::GameData::volumeMusic = game::GameData::volumeSound = 1;
    }

    // A controller with a notice line (each part only when asked) and two audio sources; it wakes last.
    Scene& MakeScene(bool withText = true, bool withBg = true) {
        engine::GameObject& root = engine.scene().CreateObject("SceneController");
        // Kept inactive while it is being put together, so the controller does not wake before its
        // references are set; SetActive(true) at the end wakes it with everything in place.
        root.SetActive(false);
        auto& scene = root.AddComponent<ServiceScene>();
        text = &engine.scene().CreateObject("NoticeText").AddComponent<engine::TextMesh>();
        text->color = kTextColor;
        text->gameObject().SetActive(false);
        bg = &engine.scene().CreateObject("NoticeBg").AddComponent<engine::SpriteRenderer>();
        bg->color = kBgColor;
        bg->gameObject().SetActive(false);
        // A part that is not asked for still exists in the scene but is not linked, so a test can
        // check that it was left alone.
        if (withText) scene.noticeText = engine::Ref<engine::TextMesh>(text);
        if (withBg) scene.noticeBg = engine::Ref<engine::SpriteRenderer>(bg);
        music = &engine.scene().CreateObject("Music").AddComponent<engine::AudioSource>();
        sound = &engine.scene().CreateObject("Sound").AddComponent<engine::AudioSource>();
        scene.music = engine::Ref<engine::AudioSource>(music);
        scene.sound = engine::Ref<engine::AudioSource>(sound);
        root.SetActive(true);
        return scene;
    }

    // Runs the steps, recording the alphas after each.
    std::vector<Sample> Steps(int steps) {
        std::vector<Sample> out;
        for (int i = 0; i < steps; ++i) {
            // Runs a single step at a time so that no alpha between two samples is missed; text
            // and bg must both be set.
            engine.RunFixedSteps(1);
            out.push_back({text->color.a, bg->color.a});
        }
        return out;
    }

    static int StepsOf(float seconds) {
        // Adding a half rounds to the nearest step. With steps of 0.02 s, 0.3 s is 15 steps even
        // if the float division lands just below 15.
        return static_cast<int>(seconds / engine::Time::FixedDeltaTime() + 0.5f);
    }

    // Set by MakeScene and replaced at each call; the objects belong to the scene, so the pointers
    // hold only as long as it does.
    engine::TextMesh* text = nullptr;
    engine::SpriteRenderer* bg = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sound = nullptr;
};

constexpr float kNear = 0.03f;  // one and a half steps of a fade

TEST_F(SceneServicesTest, ANoticeFadesInStaysAndFadesOut) {
    MakeScene();
    EXPECT_TRUE(text->gameObject().activeSelf())
        << "the notice line's objects are shown when the scene starts";
    EXPECT_TRUE(bg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_FLOAT_EQ(bg->color.a, 0);

    Scene::ShowNotice("Not enough coins", 2);
    EXPECT_EQ(text->text, "Not enough coins");
    // The notice takes 5 s in all, 1 s fading in, 2 s held and 2 s fading out; the extra half
    // second shows the end state.
    const std::vector<Sample> trace = Steps(StepsOf(5.5f));
    // Sample 0 is taken after the first step, hence the minus one: 0.5 s is 25 steps and reads
    // trace[24]. The time must be at least one step.
    auto at = [&](float seconds) { return trace[StepsOf(seconds) - 1]; };

    EXPECT_NEAR(at(0.5f).text, 0.5f, kNear);
    // The background climbs at the same rate as the text, 0.3 after 0.3 s, and is not scaled to
    // its lower limit.
    EXPECT_NEAR(at(0.3f).bg, 0.3f, kNear);
    EXPECT_FLOAT_EQ(at(1.1f).text, 1);
    EXPECT_FLOAT_EQ(at(2.9f).text, 1) << "it stays the notice's seconds at full colour";
    EXPECT_NEAR(at(4).text, 0.5f, kNear) << "fading out over 2 seconds";
    EXPECT_LT(at(5.1f).text, 0.02f);
    EXPECT_EQ(text->text, "Not enough coins") << "the text stays set once faded";
    EXPECT_TRUE(text->gameObject().activeSelf());

    // The half-transparent background: never above its own alpha, held at exactly that, then only lower.
    float highest = 0;
    for (const Sample& s : trace) highest = std::max(highest, s.bg);
    EXPECT_FLOAT_EQ(highest, kBgColor.a);
    EXPECT_FLOAT_EQ(at(2).bg, kBgColor.a);
    // Starts one sample past the start of the fade-out, so each comparison with the sample before
    // it lies within that fade.
    for (int i = StepsOf(3) + 1; i < static_cast<int>(trace.size()); ++i)
        ASSERT_LE(trace[i].bg, trace[i - 1].bg) << "step " << i;
    // At 4 s the falling fade has gone from 1 to 0.5, which is the background's own alpha; until
    // then the background stays at 0.5.
    EXPECT_NEAR(at(4).bg, 0.5f, kNear) << "the fade-out starts lowering it once its alpha is reached";
    EXPECT_EQ(text->color.r, kTextColor.r);
    EXPECT_EQ(bg->color.b, kBgColor.b) << "fades change only the alpha";
}

TEST_F(SceneServicesTest, ANewNoticeCutsTheRunningOneOff) {
    MakeScene();
    Scene::ShowNotice("first", 2);
    // The second notice arrives halfway through the first one's fade-in, when the text is at about
    // 0.5, so a start from transparent can be told from a fade that carries on.
    Steps(StepsOf(0.5f));
    Scene::ShowNotice("second", 2);
    EXPECT_EQ(text->text, "second");
    EXPECT_LT(text->color.a, 0.05f) << "the second starts from transparent";
    const std::vector<Sample> trace = Steps(StepsOf(5.5f));
    auto at = [&](float seconds) { return trace[StepsOf(seconds) - 1].text; };
    EXPECT_NEAR(at(0.5f), 0.5f, kNear);
    // The first notice's fade-out would begin 3 s after its start, 2.5 s on this trace; by 2.8 s
    // it would have pulled the text down to about 0.85.
    EXPECT_FLOAT_EQ(at(2.8f), 1) << "the first notice's fade-out, due now, no longer runs";
    EXPECT_NEAR(at(4), 0.5f, kNear);
    EXPECT_LT(at(5.1f), 0.02f);
}

TEST_F(SceneServicesTest, ANoticeOfNoSecondsFadesOutAsSoonAsItIsFullyShown) {
    MakeScene();
    Scene::ShowNotice("quick", 0);
    // With no hold the notice lasts 3 s, 1 s in and 2 s out, and the last 0.2 s is margin.
    const std::vector<Sample> trace = Steps(StepsOf(3.2f));
    float highest = 0;
    for (const Sample& s : trace) highest = std::max(highest, s.text);
    EXPECT_NEAR(highest, 1, kNear) << "the fade-out starts from full colour";
    // At 1.5 s the fade-out has run for 0.5 of its 2 s, a quarter, so 0.75 is left; any hold would
    // give a higher value.
    EXPECT_NEAR(trace[StepsOf(1.5f) - 1].text, 0.75f, kNear) << "no time at full colour";
    EXPECT_LT(trace.back().text, 0.02f);
}

TEST_F(SceneServicesTest, ANoticeHaltsWhileTimeIsStopped) {
    MakeScene();
    Scene::ShowNotice("paused", 1);
    Steps(StepsOf(0.4f));
    const float before = text->color.a;
    engine::Time::SetScale(0);
    // Sixty frames would be enough to move the fade visibly if it ran on frames or on unscaled
    // time.
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(text->color.a, before);
    engine::Time::SetScale(1);
    // Shows that the fade was only halted and goes on from where it stood once time runs again.
    Steps(StepsOf(0.2f));
    EXPECT_GT(text->color.a, before);
}

TEST_F(SceneServicesTest, WithoutEitherPartOfTheNoticeLineNothingShows) {
    struct Case {
        const char* name;
        bool withText, withBg;
    };
    for (const Case& k : {Case{"no text", false, true}, Case{"no background", true, false}}) {
        SCOPED_TRACE(k.name);
        // A fresh scene for each case, so the controller and notice objects of the case before are
        // not found again.
        engine.NewScene("case");
        MakeScene(k.withText, k.withBg);
        Scene::ShowNotice("hidden", 1);
        Steps(StepsOf(1.5f));
        // Both objects keep the inactive state MakeScene gave them, even the linked one: the
        // controller needs both parts before it touches either.
        EXPECT_FALSE(text->gameObject().activeSelf());
        EXPECT_FALSE(bg->gameObject().activeSelf());
        EXPECT_EQ(text->text, "");
        EXPECT_EQ(text->color, kTextColor);
        EXPECT_EQ(bg->color, kBgColor);
    }
}

TEST_F(SceneServicesTest, WithoutAControllerANoticeIsDropped) {
    text = &engine.scene().CreateObject("NoticeText").AddComponent<engine::TextMesh>();
    Scene::ShowNotice("nobody", 1);
    // Steps cannot be used here, since it also reads bg, which is null without MakeScene.
    engine.RunFixedSteps(10);
    EXPECT_EQ(text->text, "");
}

TEST_F(SceneServicesTest, TheSavedVolumesApplyAtCreationAndOnEveryUpdateAudioEvent) {
    // Set before the controller is made, so the values checked below come from its creation and
    // not from an event.
    game::GameData::volumeMusic = 0.25f;
    game::GameData::volumeSound = 0.75f;
    Scene& scene = MakeScene();
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    EXPECT_FLOAT_EQ(sound->volume, 0.75f);

    game::GameData::volumeMusic = 0.5f;
    Scene::TriggerEvent(SceneEvent::UpdateAudio);
    // An event sent before the first frame is lost, not kept: the music stays at 0.25 until
    // another event is sent after that frame.
    EXPECT_FLOAT_EQ(music->volume, 0.25f) << "the controller listens from its first frame on";
    engine.RunFrames(1);
    game::GameData::volumeSound = 0;
    // One event applies both saved volumes, so the music now also takes the 0.5 that the earlier
    // event did not deliver.
    Scene::TriggerEvent(SceneEvent::UpdateAudio);
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    EXPECT_FLOAT_EQ(sound->volume, 0);

    // An absent source is skipped; the other still follows.
    scene.sound = {};
    game::GameData::volumeMusic = 0.125f;
    game::GameData::volumeSound = 1;
    Scene::TriggerEvent(SceneEvent::UpdateAudio);
    EXPECT_FLOAT_EQ(music->volume, 0.125f);
    // The saved sound volume is 1 by now, but the source is no longer linked and keeps its 0.
    EXPECT_FLOAT_EQ(sound->volume, 0);
}

TEST_F(SceneServicesTest, LoadNextSceneRunByNameAfterADelayLoadsTheNamedScene) {
    Scene& scene = MakeScene();
    // The name is stored on the controller because a method run by name takes no argument; it must
    // be set before the delay ends.
    scene.nextScene = "Empty";
    scene.Invoke("LoadNextScene", 0.25f);
    // The two runs stand on either side of the delay: 0.2 s is before the 0.25 s mark, and 0.1 s
    // more makes 0.3 s, past it.
    engine.RunFixedSteps(StepsOf(0.2f));
    EXPECT_EQ(engine.scene().name(), "Untitled") << "still the scene the test made";
    engine.RunFixedSteps(StepsOf(0.1f));
    // From here the checks go through the engine and the static Scene::Get, not through the scene
    // reference, whose controller belonged to the scene just replaced.
    EXPECT_EQ(engine.scene().name(), "Empty");
    EXPECT_EQ(Scene::Get(), nullptr) << "the old controller ended with its scene";
}

}  // namespace
