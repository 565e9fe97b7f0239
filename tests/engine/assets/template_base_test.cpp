// Templates over a base: which keys, components and children a file replaces, keeps and adds, chains
// of bases, and the reports for a missing base or a cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/asset_paths.h"
#include "recorder.h"

namespace fs = std::filesystem;
using testing_support::Recorder;

namespace {

// One line per tree: name#tag@x [Recorder label/count->target ...] {children}.
std::string Summary(const engine::GameObject& go) {
    // The int cast cuts the local x to a whole number, so position [5, 0] prints as @5. Neither y
    // nor any other part of the transform appears in the summary, so a case can't check them.
    std::string out =
        go.name() + "#" + go.tag() + "@" + std::to_string(int(go.transform().localPosition().x)) + " [";
    // The order of the recorders is part of the result. An object with none prints "[ ]", since
    // each entry brings its own leading space and the closing bracket brings another.
    for (const Recorder* r : go.GetComponents<Recorder>()) {
        out += " " + r->label + "/" + std::to_string(r->count);
        // A target prints by its name alone, not by its path, so a case that checks a reference
        // needs names that differ within its tree.
        if (r->target) out += "->" + r->target->name();
    }
    out += " ] {";
    // Children are written depth first in the order the transform holds them, so a summary also
    // fixes where an added child lands. A leaf ends in "{ }".
    for (const engine::Transform* child : go.transform().children())
        out += " " + Summary(child->gameObject());
    return out + " }";
}

// One merge rule as data: the files to write, the template to load, and the tree and reports that
// must come of it.
struct MergeCase {
    const char* title;
    std::vector<std::pair<const char*, const char*>> files;  // template name, its file
    // This template's file goes straight into templates/, while the other files of the case go
    // into templates/bases/.
    const char* load;
    const char* summary;
    // Matched by index, so both order and number count; an empty list demands a load without
    // reports.
    std::vector<const char*> reports;  // every report of the load, each by a part of its line
};

// The x values 5, 1 and 2 all differ, so a kept or replaced position shows in the summary. Body's
// recorder gives no count and shows as body/0, which tells an untouched default from the root's
// base/3.
const char* const kBase = R"({"name": "Base", "tag": "Enemy", "position": [5, 0],
    "components": [{"type": "Recorder", "label": "base", "count": 3}],
    "children": [{"name": "Body", "position": [1, 0], "components": [{"type": "Recorder", "label": "body"}],
                  "children": [{"name": "Point", "position": [2, 0]}]}]})";

// Summaries also show defaults: Untagged, x 0, label r and count 0. In the case of repeated types
// the base holds a/1 and b/2. The first derived recorder gives only count 7, making a/7; the
// second gives only label y, making y/2; the third has no partner and becomes z/0. That case's D
// gives no name, so the root keeps the name Base.
const MergeCase kCases[] = {
    {"a file without a base loads as it is",
     {{"Base", kBase}},
     "Base",
     "Base#Enemy@5 [ base/3 ] { Body#Untagged@1 [ body/0 ] { Point#Untagged@2 [ ] { } } }",
     {}},
    {"a given field replaces the base's, the others are kept",
     {{"Base", kBase},
      {"D", R"({"base": "Base", "name": "D", "components": [{"type": "Recorder", "label": "d"}]})"}},
     "D",
     "D#Enemy@5 [ d/3 ] { Body#Untagged@1 [ body/0 ] { Point#Untagged@2 [ ] { } } }",
     {}},
    {"object keys replace the base's",
     {{"Base", kBase}, {"D", R"({"base": "Base", "name": "D", "tag": "Alliance", "position": [7, 0]})"}},
     "D",
     "D#Alliance@7 [ base/3 ] { Body#Untagged@1 [ body/0 ] { Point#Untagged@2 [ ] { } } }",
     {}},
    {"repeated component types match by order, extra ones are added",
     {{"Base", R"({"name": "Base", "components": [{"type": "Recorder", "label": "a", "count": 1},
                                                  {"type": "Recorder", "label": "b", "count": 2}]})"},
      {"D",
       R"({"base": "Base", "components": [{"type": "Recorder", "count": 7}, {"type": "Recorder", "label": "y"},
                                              {"type": "Recorder", "label": "z"}]})"}},
     "D",
     "Base#Untagged@0 [ a/7 y/2 z/0 ] { }",
     {}},
    {"a child of a new name is added after the base's",
     {{"Base", kBase},
      {"D", R"({"base": "Base", "name": "D", "children": [{"name": "Shadow", "position": [9, 0]}]})"}},
     "D",
     "D#Enemy@5 [ base/3 ] { Body#Untagged@1 [ body/0 ] { Point#Untagged@2 [ ] { } } Shadow#Untagged@9 [ ] { "
     "} }",
     {}},
    {"a child of the same name is merged, recursively",
     {{"Base", kBase},
      {"D", R"({"base": "Base", "name": "D", "children": [{"name": "Body", "tag": "Skin", "children": [
                   {"name": "Point", "components": [{"type": "Recorder", "count": 4}]}, {"name": "Tip"}]}]})"}},
     "D",
     "D#Enemy@5 [ base/3 ] { Body#Skin@1 [ body/0 ] { Point#Untagged@2 [ r/4 ] { } Tip#Untagged@0 [ ] { } } "
     "}",
     {}},
    {"references resolve in the merged tree",
     {{"Base", kBase},
      {"D",
       R"({"base": "Base", "name": "D", "components": [{"type": "Recorder", "target": {"ref": "Body/Tip"}}],
               "children": [{"name": "Body", "children": [{"name": "Tip"}]}]})"}},
     "D",
     "D#Enemy@5 [ base/3->Tip ] { Body#Untagged@1 [ body/0 ] { Point#Untagged@2 [ ] { } Tip#Untagged@0 [ ] { "
     "} } }",
     {}},
    {"bases chain",
     {{"A",
       R"({"name": "A", "tag": "Enemy", "components": [{"type": "Recorder", "label": "a", "count": 1}]})"},
      {"B", R"({"base": "A", "name": "B", "components": [{"type": "Recorder", "label": "b"}]})"},
      {"C", R"({"base": "B", "name": "C", "components": [{"type": "Recorder", "count": 9}]})"}},
     "C",
     "C#Enemy@0 [ b/9 ] { }",
     {}},
    {"a missing base is reported and the file loads alone",
     {{"D", R"({"base": "Nowhere", "name": "D", "components": [{"type": "Recorder", "label": "d"}]})"}},
     "D",
     "D#Untagged@0 [ d/0 ] { }",
     {"D.json: base: no template named \"Nowhere\""}},
    {"a base that is no name is reported",
     {{"D", R"({"base": 3, "name": "D"})"}},
     "D",
     "D#Untagged@0 [ ] { }",
     {"D.json: base: expected a template name"}},
    {"a cycle of bases is reported once where it closes",
     {{"A", R"({"base": "B", "name": "A", "tag": "Enemy"})"},
      {"B", R"({"base": "A", "name": "B", "components": [{"type": "Recorder", "label": "b"}]})"}},
     "A",
     "A#Enemy@0 [ b/0 ] { }",
     {"B.json: base: a cycle of bases: A -> B -> A"}},
    {"a file that is its own base is a cycle",
     {{"A", R"({"base": "A", "name": "A"})"}},
     "A",
     "A#Untagged@0 [ ] { }",
     {"A.json: base: a cycle of bases: A -> A"}},
    {"only the root names a base",
     {{"Base", kBase}, {"D", R"({"name": "D", "children": [{"name": "Body", "base": "Base"}]})"}},
     "D",
     "D#Untagged@0 [ ] { Body#Untagged@0 [ ] { } }",
     {"D.json: D/Body.base: unknown field"}},
};

// Gives each test a template folder of its own and an emptied library. The library and the asset
// root are shared by the whole process, so both are set up before a test and put back after it.
class TemplateBaseTest : public ::testing::TestWithParam<MergeCase> {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // The remove_all below clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("brawl-bases-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "templates" / "bases");
        // The old root has to be read before SetRoot replaces it, or TearDown would have nothing
        // to restore.
        previous = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(root);
        // The cases reuse names such as Base, D and A with different contents, so a template kept
        // from an earlier case would be served in place of the new file.
        engine::TemplateLibrary::Instance().Clear();
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(previous);
        // Drops the templates read from the temp folder, so later tests in this process don't get
        // them under the restored root.
        engine::TemplateLibrary::Instance().Clear();
        fs::remove_all(root);
    }
    // Copies the report lines from index from to the end. The caller takes from out of
    // Reports().Count() beforehand, so it must not exceed the present number of lines; when
    // nothing was added the result is empty.
    std::vector<std::string> NewReports(size_t from) const {
        const auto& lines = engine::TemplateLibrary::Instance().Reports().Lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }
    fs::path root, previous;
};

TEST_P(TemplateBaseTest, MergesOverTheBase) {
    const MergeCase& c = GetParam();
    SCOPED_TRACE(c.title);
    // Bases in a folder of their own: a base is found by name wherever it lies.
    for (const auto& [name, text] : c.files)
        std::ofstream(root / "templates" / (std::string(name) == c.load ? "" : "bases") /
                      (std::string(name) + ".json"))
            << text;
    auto& library = engine::TemplateLibrary::Instance();
    // Taken before Get, so that only reports made by loads in this test are compared.
    const size_t before = library.Reports().Count();
    engine::GameObject* loaded = library.Get(c.load);
    // A bad base doesn't make the load fail: the cases with a missing base or a cycle also expect
    // an object here, with the report beside it.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Summary(*loaded), c.summary);
    const auto reports = NewReports(before);
    // This has to be an ASSERT: the loop below indexes c.reports with i and would run past its end
    // if there were more reports than expected.
    ASSERT_EQ(reports.size(), c.reports.size()) << testing::PrintToString(reports);
    for (size_t i = 0; i < reports.size(); ++i)
        EXPECT_NE(reports[i].find(c.reports[i]), std::string::npos) << reports[i];
    // Loading every other file of the case reports nothing new: each problem is reported once.
    for (const auto& [name, text] : c.files) ASSERT_NE(library.Get(name), nullptr);
    // Still counted from before, so the total must not have grown. In the A and B cycle, loading B
    // by itself walks into the same cycle, and a second report would make the count 2 instead of
    // 1.
    EXPECT_EQ(NewReports(before).size(), c.reports.size()) << testing::PrintToString(NewReports(before));
}

// Makes every row a test of its own, with its own SetUp and TearDown, so rows can't see each
// other's files or templates.
INSTANTIATE_TEST_SUITE_P(Rules, TemplateBaseTest, ::testing::ValuesIn(kCases));

// The shipped templates are the files, whatever a test or tool adds in code beside them.
TEST_F(TemplateBaseTest, ShippedNamesAreTheFilesAlone) {
    // A plain TEST_F on the parameterized fixture: it gets the same folders but has no parameter,
    // so GetParam() can't be used here.
    for (const char* name : {"A", "B"})
        std::ofstream(root / "templates" / (std::string(name) + ".json"))
            << R"({"name": ")" << name << R"("})";
    auto& library = engine::TemplateLibrary::Instance();
    engine::LoadReport report;
    // "Added.json" is just a name handed to the reader; no such file is written, which is what
    // sets this template apart from A and B.
    engine::ReadContext ctx{"Added.json", &report, nullptr};
    auto tree = std::make_unique<engine::ObjectTree>();
    tree->Read(nlohmann::json{{"name", "Added"}}, nullptr, ctx, "");
    // The tree is moved from here on and must not be used again in this test.
    library.Add("Added", std::move(tree));
    EXPECT_TRUE(library.Exists("Added"));
    // Compares the whole vector, so the names must come in this order and Added must be absent,
    // although Exists has just found it.
    EXPECT_EQ(library.ShippedNames(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
