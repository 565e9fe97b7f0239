// The art generator's jobs: a run into a folder makes again only what changed since the last one, keeps
// the files of the rest untouched, removes the files of what is gone, and makes the same bytes whether the
// jobs run one by one or side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "test_world.h"
#include "tools/artgen/art_jobs.h"

namespace {

namespace fs = std::filesystem;
using namespace artgen;

// Every generated file under the folder (the job record and manifest aside) with its bytes and time.
struct FileState {
    std::string bytes;
    fs::file_time_type time;
};
// Keys are paths relative to the root, and what lies directly in the root is left out, so two
// calls on one folder give maps that can be matched name by name.
std::map<std::string, FileState> Files(const fs::path& root) {
    std::map<std::string, FileState> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().parent_path() == root) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // generic_string() writes forward slashes on every platform, so the keys equal the names
        // FilesOf builds.
        out[fs::relative(e.path(), root).generic_string()] = {bytes.str(), e.last_write_time()};
    }
    return out;
}

// The files of `after` that are new, rewritten or gone against `before`.
std::set<std::string> Touched(const std::map<std::string, FileState>& before,
                              const std::map<std::string, FileState>& after) {
    std::set<std::string> out;
    for (const auto& [name, f] : after)
        if (auto it = before.find(name); it == before.end() || it->second.time != f.time) out.insert(name);
    // Files that vanished are added too, so a step that only deletes has a non-empty result.
    for (const auto& [name, f] : before)
        if (!after.count(name)) out.insert(name);
    return out;
}

std::set<std::string> FilesOf(const std::string& atlasAndLibrary) {
    return {"atlases/" + atlasAndLibrary + ".lz4", "atlases/" + atlasAndLibrary + ".json",
            "clips/" + atlasAndLibrary + ".json"};
}
// The left set is taken by value and returned merged, so sums can be chained, as in the three
// FilesOf sets of the hero.
std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

class ArtgenJobsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is emptied first, as files left by an interrupted run would let the first Run
        // keep jobs that the tests expect to be made.
        root = testing_support::TempPath("artgen_jobs_test");
        fs::remove_all(root);
        fs::create_directories(root / "art" / "fighters");
        fs::create_directories(root / "sound");
        // Small atlases: the other descriptions hold nothing to draw beyond their defaults.
        for (const char* name : {"icons", "effects", "ui", "bars", "stage"})
            std::ofstream(root / "art" / (std::string(name) + ".json")) << "{}";
        std::ofstream(root / "sound" / "sounds.json") << R"({"sounds": {"beep": {"parts": []}}})";
        // One hero with one extra form and one enemy make three fighter jobs: hero_a, hero_a_form1
        // and enemy_b.
        WriteFighters(R"({"name": "hero_a", "weapon": "sword", "forms": [{"cloth": "#aa2222"}]})",
                      R"({"name": "enemy_b", "weapon": "bow"})");
    }
    void TearDown() override { fs::remove_all(root); }

    // The hero goes into the main file and the enemy into a family file. Each argument is the text
    // of a JSON object; an empty one leaves an empty list, which is how a test takes a fighter
    // away. The streams are temporaries, closed at the end of their statements, so the files are
    // complete before Run reads them.
    void WriteFighters(const std::string& hero, const std::string& enemy) {
        std::ofstream(root / "art" / "fighters.json") << R"({"fighters": [)" << hero << "]}";
        std::ofstream(root / "art" / "fighters" / "family.json") << R"({"fighters": [)" << enemy << "]}";
    }
    // Reads the descriptions anew, then runs the jobs into `out`, or into root/out when it is
    // empty. lastReport is replaced on each call: first the lines from building the job list, then
    // those from running it.
    JobRunResult Run(const std::string& generator = "g1", unsigned threads = 2, const fs::path& out = {}) {
        Report report;
        const auto jobs = ArtJobs((root / "art").string(), (root / "sound").string(), report);
        lastReport = report.lines;
        Report runReport;
        JobRunResult result =
            RunArtJobs(jobs, (out.empty() ? root / "out" : out).string(), {generator, threads}, runReport);
        lastReport.insert(lastReport.end(), runReport.lines.begin(), runReport.lines.end());
        EXPECT_TRUE(result.ok);
        return result;
    }

    fs::path root;
    std::vector<std::string> lastReport;
};

// The steps share one output folder and build on each other, so their order matters: what a step
// expects to be made depends on the descriptions and files the step before it left.
TEST_F(ArtgenJobsTest, ARunMakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::vector<std::string> all = {"fighter hero_a",
                                          "fighter hero_a_form1",
                                          "fighter enemy_b",
                                          "hero_icons",
                                          "icons",
                                          "effects",
                                          "ui",
                                          "bars",
                                          "stage",
                                          "sounds"};
    // Two threads run here, yet the names are compared as a vector, so `made` must follow the
    // order of the job list and not the order in which jobs finish.
    EXPECT_EQ(Run().made, all);
    // hero_a_figure has no job of its own: the job "fighter hero_a" writes it, which the step that
    // deletes its atlas by hand relies on.
    const auto hero = FilesOf("hero_a") + FilesOf("hero_a_form1") + FilesOf("hero_a_figure");
    const auto heroIcons = std::set<std::string>{"atlases/hero_icons.lz4", "atlases/hero_icons.json"};

    // `made` and `touched` are separate expectations because removal is not a job: dropping the
    // enemy makes nothing but touches its three files.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> made;
        std::set<std::string> touched;
    };
    const Step steps[] = {
        {"nothing changed", [] {}, {}, {}},
        {"the enemy's look",
         [&] {
             WriteFighters(R"({"name": "hero_a", "weapon": "sword", "forms": [{"cloth": "#aa2222"}]})",
                           R"({"name": "enemy_b", "weapon": "bow", "cloth": "#22aa22"})");
         },
         {"fighter enemy_b"},
         FilesOf("enemy_b")},
        {"the hero's second form only: the whole hero and its icon",
         [&] {
             WriteFighters(R"({"name": "hero_a", "weapon": "sword", "forms": [{"cloth": "#2222aa"}]})",
                           R"({"name": "enemy_b", "weapon": "bow", "cloth": "#22aa22"})");
         },
         {"fighter hero_a", "fighter hero_a_form1", "hero_icons"},
         hero + heroIcons},
        {"a made file deleted by hand",
         [&] { fs::remove(root / "out/atlases/hero_a_figure.lz4"); },
         {"fighter hero_a"},
         FilesOf("hero_a") + FilesOf("hero_a_figure")},
        {"the enemy described no more",
         [&] {
             WriteFighters(R"({"name": "hero_a", "weapon": "sword", "forms": [{"cloth": "#2222aa"}]})", "");
         },
         {},
         FilesOf("enemy_b")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken before the change, so a file the step itself deletes is still known and shows up
        // as rewritten or gone.
        const auto before = Files(root / "out");
        step.change();
        EXPECT_EQ(Run().made, step.made);
        EXPECT_EQ(Touched(before, Files(root / "out")), step.touched);
    }
    EXPECT_FALSE(fs::exists(root / "out/atlases/enemy_b.lz4"));
    // Another generator makes everything again.
    EXPECT_EQ(Run("g2").made.size(), all.size() - 1);
}

TEST_F(ArtgenJobsTest, AKeptJobRepeatsItsReportAndUnknownGeneratorKeepsNothing) {
    WriteFighters(R"({"name": "hero_a", "cloth": "#zz0000"})", R"({"name": "enemy_b"})");
    Run();
    // A copy, since the next Run replaces lastReport.
    const auto first = lastReport;
    // Without a line to repeat, the comparison below would hold for two empty reports and prove
    // nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(Run().made.empty());
    EXPECT_EQ(lastReport, first);
    // Nine jobs: two fighters without extra forms, hero_icons, icons, effects, ui, bars, stage and
    // sounds.
    EXPECT_EQ(Run("").made.size(), 9u);  // no generator identity: nothing can be trusted to be current
}

TEST_F(ArtgenJobsTest, ThreadsMakeTheSameBytesAsOneByOne) {
    // Separate folders, so the second run finds no files of the first to keep and has to make its
    // own.
    Run("g1", 1, root / "serial");
    Run("g1", 4, root / "parallel");
    const auto serial = Files(root / "serial"), parallel = Files(root / "parallel");
    // Equal counts, together with each serial name being found in the parallel map, mean that both
    // runs wrote the same set of files. Times are not compared, as the runs differ in them.
    ASSERT_EQ(serial.size(), parallel.size());
    for (const auto& [name, f] : serial) {
        ASSERT_TRUE(parallel.count(name)) << name;
        EXPECT_EQ(f.bytes, parallel.at(name).bytes) << name;
    }
}

}  // namespace
