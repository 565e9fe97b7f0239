/*
 * Checks how enums, settings assets, templates and scenes are read from JSON files. Each fixture
 * test gets an empty asset tree of its own, writes the files it needs, then loads them through the
 * engine and compares the values, the log lines and the growth of the load report's count.
 * Settings and templates are held in shared state, so the fixture empties it before and after each
 * test; files have to be written before the first access that loads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/scene_loader.h"
#include "engine/assets/template_library.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/settings_asset.h"
#include "recorder.h"

namespace fs = std::filesystem;
using testing_support::Recorder;

namespace {

// The values are 0, 3 and 4: Challenge continues from Story's explicit number. The gap keeps a
// value distinct from its position in the list.
ENGINE_ENUM(Mode, None, Story = 3, Challenge)

struct Reward {
    int amount = 1;
    Mode mode = Mode::None;
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        v("mode", mode);
    }
};

// Has one field of each kind the loader is tested on. The defaults differ from the values the test
// files give, so a field that was read can be told from one left alone.
struct SampleSettings : engine::SettingsAsset<SampleSettings> {
    static constexpr std::string_view SettingsAssetName = "SampleSettings";
    int maxLevel = 30;
    float rate = 1.5f;
    std::string title = "none";
    std::vector<Reward> rewards;
    std::array<int, 3> slots{9, 9, 9};
    engine::Color tint;
    engine::TemplateRef bullet;
    template <class V>
    void Fields(V& v) {
        v("maxLevel", maxLevel);
        v("rate", rate);
        v("title", title);
        v("rewards", rewards);
        v("slots", slots);
        v("tint", tint);
        v("bullet", bullet);
    }
};

// A settings type with a check: it records each run and what the asset held when it ran.
struct CheckedSampleSettings : engine::SettingsAsset<CheckedSampleSettings> {
    static constexpr std::string_view SettingsAssetName = "CheckedSampleSettings";
    int maxLevel = 30;
    template <class V>
    void Fields(V& v) {
        v("maxLevel", maxLevel);
    }
    // Static, so the record outlives Unload and a replaced instance; SetUp has to clear it between
    // tests.
    static inline std::vector<int> checkedLevels;  // maxLevel at each run of Check
    void Check() const { checkedLevels.push_back(maxLevel); }
};
// Pins at compile time that a type with Check is recognised as checked and one without it is not.
static_assert(engine::CheckedSettings<CheckedSampleSettings>);
static_assert(!engine::CheckedSettings<SampleSettings>);

// Points the asset root at a temporary directory for the length of one test and puts the previous
// root back afterwards.
class DataFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // directories.
        root = fs::temp_directory_path() / ("brawl-data-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id and test name may have left
        // behind.
        fs::remove_all(root);
        fs::create_directories(root / "Resources");
        fs::create_directories(root / "templates" / "sub");
        fs::create_directories(root / "scenes");
        // Has to be read before SetRoot replaces it, as TearDown restores this value.
        previous = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(root);
        engine::TemplateLibrary::Instance().Clear();
        SampleSettings::Unload();
        CheckedSampleSettings::Unload();
        CheckedSampleSettings::checkedLevels.clear();
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(previous);
        engine::TemplateLibrary::Instance().Clear();
        SampleSettings::Unload();
        CheckedSampleSettings::Unload();
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load. The target directory must be one that SetUp made, since ofstream creates
    // none.
    void Write(const fs::path& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    fs::path root, previous;
};

TEST(EnumNames, ValuesFollowExplicitNumbersAndNamesRoundTrip) {
    EXPECT_EQ(static_cast<int>(Mode::Challenge), 4);
    EXPECT_EQ(engine::EnumName(Mode::Story), "Story");
    EXPECT_EQ(engine::EnumFromName<Mode>("Challenge"), Mode::Challenge);
    // Names are matched with their case.
    EXPECT_FALSE(engine::EnumFromName<Mode>("challenge").has_value());
    // Counts the names, not the range: three, although the highest value is 4.
    EXPECT_EQ(engine::EnumCount<Mode>(), 3u);
    // A number without a name gives an empty string rather than a failure.
    EXPECT_EQ(engine::EnumName(static_cast<Mode>(99)), "");
}

TEST_F(DataFilesTest, MissingSettingsGiveDefaultsWithOneLogLine) {
    // The capture must exist before the first Instance call, which is the one that logs.
    engine::LogCapture capture;
    const auto& s = SampleSettings::Instance();
    // The second access must add no further line; the count of 1 below proves it.
    SampleSettings::Instance();
    EXPECT_EQ(s.maxLevel, 30);
    EXPECT_EQ(s.slots[0], 9);
    EXPECT_EQ(capture.Count("SampleSettings"), 1u);
}

TEST_F(DataFilesTest, SettingsTellWhetherTheirFileWasFound) {
    EXPECT_FALSE(SampleSettings::Found()) << "the defaults stand in for a missing file";
    // Unloading before each change makes the next Found start afresh instead of from the earlier
    // result.
    SampleSettings::Unload();
    Write("Resources/SampleSettings.asset", R"({"maxLevel": 50})");
    EXPECT_TRUE(SampleSettings::Found());
    SampleSettings::Unload();
    // With the file gone, a true result below can come only from the override.
    fs::remove(root / "Resources" / "SampleSettings.asset");
    SampleSettings::Override(std::make_unique<SampleSettings>());
    EXPECT_TRUE(SampleSettings::Found()) << "an asset put in place counts as found";
    SampleSettings::Unload();
    EXPECT_FALSE(SampleSettings::Found());
}

TEST_F(DataFilesTest, SettingsLoadEveryFieldKindOnce) {
    // Stored in a subdirectory, yet the settings name it just "Arrow": lookup goes by bare name
    // across the template tree.
    Write("templates/sub/Arrow.json", R"({"name": "Arrow"})");
    Write("Resources/SampleSettings.asset", R"({
        "maxLevel": 50, "rate": 0.25, "title": "Hi",
        "rewards": [{"amount": 5, "mode": "Story"}, {"mode": "Challenge"}],
        "slots": [1, 2], "tint": [1, 0.5, 0, 1], "bullet": "Arrow"})");
    // The count is compared as a difference, so problems reported by earlier tests do not matter.
    size_t before = engine::LoadReport::TotalCount();
    const auto& s = SampleSettings::Instance();
    EXPECT_EQ(engine::LoadReport::TotalCount(), before);
    EXPECT_EQ(s.maxLevel, 50);
    EXPECT_FLOAT_EQ(s.rate, 0.25f);
    EXPECT_EQ(s.title, "Hi");
    ASSERT_EQ(s.rewards.size(), 2u);
    EXPECT_EQ(s.rewards[0].mode, Mode::Story);
    EXPECT_EQ(s.rewards[1].amount, 1);  // default kept for what the file leaves out
    // The file gives two of the three slots, so the last one keeps its default 9.
    EXPECT_EQ(s.slots, (std::array<int, 3>{1, 2, 9}));
    EXPECT_FLOAT_EQ(s.tint.g, 0.5f);
    ASSERT_NE(s.bullet.Get(), nullptr);
    EXPECT_EQ(s.bullet.Get()->name(), "Arrow");
}

TEST_F(DataFilesTest, ACheckedSettingsFileIsCheckedOnceRightAfterItIsRead) {
    Write("Resources/CheckedSampleSettings.asset", R"({"maxLevel": 12})");
    EXPECT_EQ(CheckedSampleSettings::Instance().maxLevel, 12);
    CheckedSampleSettings::Instance();
    EXPECT_EQ(CheckedSampleSettings::checkedLevels, std::vector<int>{12})
        << "checked once, with the file read";

    // A reload reads and checks again; an asset put in place by a test is not checked.
    CheckedSampleSettings::Unload();
    // The file is read a second time here, which adds the second 12 to the record.
    CheckedSampleSettings::Instance();
    auto replaced = std::make_unique<CheckedSampleSettings>();
    // A value the file never holds: had the override been checked, the record would end in -4.
    replaced->maxLevel = -4;
    CheckedSampleSettings::Override(std::move(replaced));
    CheckedSampleSettings::Instance();
    EXPECT_EQ(CheckedSampleSettings::checkedLevels, (std::vector<int>{12, 12}));
}

TEST_F(DataFilesTest, AMissingCheckedSettingsFileIsNotChecked) {
    EXPECT_EQ(CheckedSampleSettings::Instance().maxLevel, 30);
    // The defaults do not go through Check; otherwise the record would hold 30.
    EXPECT_TRUE(CheckedSampleSettings::checkedLevels.empty());
}

TEST_F(DataFilesTest, BadDataIsReportedWithFileAndPathAndNeverThrows) {
    Write("Resources/SampleSettings.asset", R"({
        "maxLevel": "many", "speed": 3, "rewards": [{"mode": "Sideways"}], "bullet": "NoSuchTemplate"})");
    engine::LogCapture capture;
    size_t before = engine::LoadReport::TotalCount();
    const auto& s = SampleSettings::Instance();
    // One report each for the text in maxLevel, the unknown field speed, the mode name Sideways
    // and the missing template.
    EXPECT_EQ(engine::LoadReport::TotalCount() - before, 4u);
    // A value of the wrong type leaves the field at its default.
    EXPECT_EQ(s.maxLevel, 30);
    EXPECT_TRUE(capture.Contains("SampleSettings.asset: maxLevel: expected a whole number"));
    EXPECT_TRUE(capture.Contains("speed: unknown field"));
    EXPECT_TRUE(capture.Contains("rewards[0].mode: unknown value name \"Sideways\""));
    EXPECT_TRUE(capture.Contains("no template named \"NoSuchTemplate\""));
}

TEST_F(DataFilesTest, UnparsableSettingsFileKeepsDefaults) {
    Write("Resources/SampleSettings.asset", "{ not json");
    engine::LogCapture capture;
    EXPECT_EQ(SampleSettings::Instance().maxLevel, 30);
    // A file that cannot be parsed is reported, and the settings remain usable with their
    // defaults.
    EXPECT_TRUE(capture.Contains("not valid JSON"));
}

// The paths start at the template's root object. "Body/AttackPoint" leads to an object, while
// "Body" fills a reference to a component, so it resolves to the Recorder on that object.
TEST_F(DataFilesTest, TemplateReferencesByPathResolveInsideTheTree) {
    Write("templates/Fighter.json", R"({
        "name": "Fighter", "tag": "Enemy", "layer": "Characters",
        "components": [{"type": "Recorder", "label": "f", "target": {"ref": "Body/AttackPoint"},
                        "other": {"ref": "Body"}}],
        "children": [{"name": "Body", "components": [{"type": "Recorder", "label": "body"}],
                      "children": [{"name": "AttackPoint", "position": [30, 40]}]}]})");
    engine::Engine engine;
    size_t before = engine::LoadReport::TotalCount();
    engine::GameObject* tmpl = engine::TemplateLibrary::Instance().Get("Fighter");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(engine::LoadReport::TotalCount(), before);
    EXPECT_EQ(tmpl->tag(), "Enemy");
    EXPECT_EQ(tmpl->layer(), "Characters");
    // A template belongs to no scene; only its copies do.
    EXPECT_EQ(tmpl->scene(), nullptr);
    auto& copy = engine.scene().Instantiate(*tmpl);
    auto* r = copy.GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "f");
    EXPECT_EQ(r->target->name(), "AttackPoint");
    EXPECT_EQ(r->target->scene(), &engine.scene());  // points into the copy, not the template
    EXPECT_EQ(r->other->label, "body");
    EXPECT_FLOAT_EQ(r->target->transform().localPosition().y, 40);
}

TEST_F(DataFilesTest, UnknownTypesFieldsAndBrokenReferencesAreReported) {
    Write("templates/Broken.json", R"({
        "name": "Broken", "colour": 3,
        "components": [{"type": "NoSuchComponent"}, {"type": "Recorder", "lable": "x", "target": {"ref": "Nope"}}]})");
    engine::LogCapture capture;
    size_t before = engine::LoadReport::TotalCount();
    // The template is still delivered despite its errors, so one bad entry does not cost the whole
    // object.
    ASSERT_NE(engine::TemplateLibrary::Instance().Get("Broken"), nullptr);
    // The four are the field colour, the unknown component type, the misspelt field lable and the
    // reference to Nope.
    EXPECT_EQ(engine::LoadReport::TotalCount() - before, 4u);
    EXPECT_TRUE(capture.Contains("Broken.colour: unknown field"));
    EXPECT_TRUE(capture.Contains("unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(capture.Contains("Broken.Recorder.lable: unknown field"));
    EXPECT_TRUE(capture.Contains("broken reference \"Nope\""));
}

TEST_F(DataFilesTest, ScenesLoadByNameWithTemplateCopies) {
    Write("templates/Coin.json",
          R"({"name": "Coin", "components": [{"type": "Recorder", "label": "coin"}]})");
    // Level refers to an edge under Ground, which comes later in the list, so references can be
    // resolved only once the later objects exist.
    Write("scenes/Arena.json", R"({"objects": [
        {"name": "Level", "components": [{"type": "Recorder", "label": "level", "target": {"ref": "Ground/Edge"}}],
         "children": []},
        {"name": "Ground", "children": [{"name": "Edge"}]},
        {"template": "Coin", "name": "Coin1", "position": [10, 0]}]})");
    engine::Engine engine;
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    // The path leads back to the scene written above, so the refusal is due to the name and not to
    // an absent file.
    EXPECT_FALSE(engine::SceneFileExists("../scenes/Arena"));
    size_t before = engine::LoadReport::TotalCount();
    // Success means that the switch is accepted; the new scene is not current until the frame
    // below has run.
    ASSERT_TRUE(engine.LoadScene("Arena"));
    engine.Frame(0.0f);  // the switch happens at the end of the frame
    EXPECT_EQ(engine::LoadReport::TotalCount(), before);
    EXPECT_EQ(engine.scene().name(), "Arena");
    auto* level = engine.scene().Find("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetComponent<Recorder>()->target->name(), "Edge");
    auto* coin = engine.scene().Find("Coin1");
    ASSERT_NE(coin, nullptr);
    // The scene entry renames and moves the copy, while its component keeps the label from the
    // template.
    EXPECT_EQ(coin->GetComponent<Recorder>()->label, "coin");
    EXPECT_FLOAT_EQ(coin->transform().position().x, 10);
}

}  // namespace
