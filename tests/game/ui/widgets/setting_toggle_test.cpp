// The shipped music, sound and vibration toggles in a running scene: what they show at start and what
// a player's flip stores, saves and raises.
#include "game/ui/widgets/setting_toggle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/template_library.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/ui_fixture.h"
#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"

namespace {

using engine::Vec2;
using game::GameData;
using game::SceneEvent;

// A scene controller with the base behaviour only, so the event bus runs.
class ToggleTestScene : public engine::Behaviour<ToggleTestScene, game::Scene> {
  public:
    static constexpr std::string_view kTypeName = "ToggleTestScene";
    template <class V>
    void Fields(V&) {}
};

// Counts UpdateAudio while enabled, as the running scene's audio would.
class AudioProbe : public engine::Behaviour<AudioProbe> {
  public:
    static constexpr std::string_view kTypeName = "ToggleTestAudioProbe";
    template <class V>
    void Fields(V&) {}
    // The bus holds this object and its Hear method while the probe is enabled. OnDisable names
    // the same event, method and object, so the two calls must change together.
    void OnEnable() override { game::Scene::AddListener<&AudioProbe::Hear>(SceneEvent::UpdateAudio, *this); }
    void OnDisable() override {
        game::Scene::RemoveListener<&AudioProbe::Hear>(SceneEvent::UpdateAudio, *this);
    }
    void Hear() { ++updates; }
    int updates = 0;
};

// A save writes all three keys whichever toggle was tapped. The tests loop over them to check that
// none exists before a flip and that all exist after one.
const char* const kSettingKeys[] = {"KVR_Setting_VolumeMusic", "KVR_Setting_VolumeSound",
                                    "KVR_Setting_VibrateEnabled"};

// One shipped toggle and the setting it shows, read and written as a number (vibration as 1 or 0).
struct SettingCase {
    const char* templateName;
    const char* key;
    bool raisesAudio;
    // The lambdas in the table capture nothing, so they convert to plain function pointers. set
    // changes the value in memory only and leaves the store as it was.
    void (*set)(float);
    float (*get)();
};

const SettingCase kCases[] = {
    {"music_toggle", "KVR_Setting_VolumeMusic", true, [](float v) { GameData::volumeMusic = v; },
     [] { return GameData::volumeMusic; }},
    {"sound_toggle", "KVR_Setting_VolumeSound", true, [](float v) { GameData::volumeSound = v; },
     [] { return GameData::volumeSound; }},
    {"vibrate_toggle", "KVR_Setting_VibrateEnabled", false, [](float v) { GameData::vibrateEnabled = v > 0; },
     [] { return GameData::vibrateEnabled ? 1.0f : 0.0f; }},
};

// Place puts the copy here and Tap presses here, so both must use the same point for the tap to
// reach the toggle.
constexpr Vec2 kTogglePoint{640, 360};

class SettingToggleTest : public ui_test::UiFixture {
  protected:
    SettingToggleTest() {
        Store().Reset();
        engine.scene().CreateObject("SceneController").AddComponent<ToggleTestScene>();
        audio = &engine.scene().CreateObject("Audio").AddComponent<AudioProbe>();
    }
    // GameData is static and outlives the fixture. The tests below rely on these values: two of
    // them expect the music volume to start at 1.
    ~SettingToggleTest() override {
        GameData::volumeMusic = GameData::volumeSound = 1;
        GameData::vibrateEnabled = true;
        Store().Reset();
    }

    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

    // A copy of the shipped template at the middle of the screen, after its first frame.
    engine::UiToggle& Place(const char* templateName) {
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get(templateName);
        EXPECT_NE(original, nullptr) << templateName;
        engine::GameObject& copy =
            engine.scene().Instantiate(*original, {kTogglePoint.x, kTogglePoint.y, 0}, 0);
        Frame();
        return *copy.GetComponent<engine::UiToggle>();
    }
    void Tap() {
        input.FingerDown(1, kTogglePoint);
        input.FingerUp(1, kTogglePoint);
        Frame();
    }
    // The setting as stored: read back into memory from the store.
    static float Reloaded(const SettingCase& c) {
        // -7 is a volume that no test stores, so a 0 or 1 read afterwards must have come from
        // LoadSettings and not from what was left in memory.
        c.set(-7);
        GameData::LoadSettings();
        return c.get();
    }

    AudioProbe* audio = nullptr;
};

TEST_F(SettingToggleTest, StartShowsTheStoredSettingAndSavesNothing) {
    for (const SettingCase& c : kCases) {
        // Anything above 0 shows as on. The middle value checks that showing 0.4 as on does not
        // round the setting up to 1.
        for (float stored : {0.0f, 0.4f, 1.0f}) {
            SCOPED_TRACE(std::string(c.templateName) + " stored " + std::to_string(stored));
            c.set(stored);
            // Vibration keeps only v > 0, so 0.4 reads back as 1. Comparing with this reading
            // instead of `stored` lets one check serve all three settings.
            const float before = c.get();
            const auto flushes = Store().FlushCount();
            engine::UiToggle& toggle = Place(c.templateName);
            EXPECT_EQ(toggle.IsOn(), stored > 0);
            EXPECT_EQ(toggle.onState->activeSelf(), stored > 0);
            EXPECT_FLOAT_EQ(c.get(), before);
            EXPECT_EQ(Store().FlushCount(), flushes);
            for (const char* key : kSettingKeys) EXPECT_FALSE(Store().HasKey(key)) << key;
            EXPECT_EQ(audio->updates, 0);
            toggle.gameObject().Destroy();
            Frame();
        }
    }
}

TEST_F(SettingToggleTest, EachFlipStoresTheToggleSavesAllSettingsOnceAndRaisesAudioForVolumes) {
    for (const SettingCase& c : kCases) {
        SCOPED_TRACE(c.templateName);
        // The previous case has saved all three keys and may have raised audio. Without this reset
        // the HasKey checks below could pass on its leftovers.
        Store().Reset();
        audio->updates = 0;
        GameData::volumeMusic = GameData::volumeSound = 0.4f;
        GameData::vibrateEnabled = true;
        // This must follow the shared assignments above, which would otherwise overwrite it. The
        // setting under test starts at 0 and the others stay on.
        c.set(0);
        engine::UiToggle& toggle = Place(c.templateName);
        // The rest of the test reads the first tap as on and the second as off, so it stops here
        // if the toggle does not start off.
        ASSERT_FALSE(toggle.IsOn());
        const auto flushes = Store().FlushCount();

        Tap();  // on
        EXPECT_TRUE(toggle.IsOn());
        EXPECT_FLOAT_EQ(c.get(), 1);
        // Three keys are written but the store is flushed once per flip, giving flushes + 1 here
        // and flushes + 2 after the second tap.
        EXPECT_EQ(Store().FlushCount(), flushes + 1);
        for (const char* key : kSettingKeys) EXPECT_TRUE(Store().HasKey(key)) << key;
        EXPECT_EQ(audio->updates, c.raisesAudio ? 1 : 0);
        // Reloading also leaves the loaded 1 in memory, so the next flip starts from a setting
        // that agrees with the toggle.
        EXPECT_FLOAT_EQ(Reloaded(c), 1);

        Tap();  // off
        EXPECT_FALSE(toggle.IsOn());
        EXPECT_FLOAT_EQ(c.get(), 0);
        EXPECT_EQ(Store().FlushCount(), flushes + 2);
        EXPECT_EQ(audio->updates, c.raisesAudio ? 2 : 0);
        EXPECT_FLOAT_EQ(Reloaded(c), 0);
        // A copy left behind would sit at the same point as the next case's toggle and could take
        // its taps.
        toggle.gameObject().Destroy();
        Frame();
    }
}

TEST_F(SettingToggleTest, SavingOneSettingWritesTheOthersFromMemory) {
    // Both values differ from the fixture's defaults, so the checks can tell the values in memory
    // from defaults.
    GameData::volumeSound = 0.4f;
    GameData::vibrateEnabled = false;
    Place("music_toggle");
    Tap();  // music off (the volumes start at 1)
    // -1 is returned for a missing key and matches no expected value, so a key that the save left
    // out would fail its check.
    EXPECT_FLOAT_EQ(Store().GetFloat("KVR_Setting_VolumeMusic", -1), 0);
    EXPECT_FLOAT_EQ(Store().GetFloat("KVR_Setting_VolumeSound", -1), 0.4f);
    EXPECT_EQ(Store().GetInt("KVR_Setting_VibrateEnabled", -1), 0);
}

TEST_F(SettingToggleTest, AToggleWithoutAToggleButtonLogsOnceAndChangesNothing) {
    engine::LogCapture log;
    engine::UiItem& item = MakeItem("Music", kTogglePoint);
    auto& music = item.gameObject().AddComponent<game::MusicButton>();
    Frame();
    // The count is taken after the first frame, so the comparison covers just the two SetBGM
    // calls.
    const auto flushes = Store().FlushCount();
    music.SetBGM();
    // The second call meets the same missing toggle, and the count of 1 below shows that the
    // message is not repeated.
    music.SetBGM();
    EXPECT_FLOAT_EQ(GameData::volumeMusic, 1);
    EXPECT_EQ(Store().FlushCount(), flushes);
    EXPECT_EQ(audio->updates, 0);
    EXPECT_EQ(log.Count("needs a UiToggle"), 1u);
}

}  // namespace
