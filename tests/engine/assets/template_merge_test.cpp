// A component field over its base's: lists of records merge by index (nested ones too), every other
// value is replaced whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/template_merge.h"

namespace {

using nlohmann::json;

// One rule for a single field, with all three values given as JSON text that the test parses.
struct FieldCase {
    const char* title;
    const char* base;     // the base component's "list" field
    const char* derived;  // the derived component's
    const char* merged;
};

// The rule depends on what the lists hold. An empty list over records changes nothing, while over
// [1, 2] it leaves []. Objects holding a ref don't count as records, so [A, B] under [C] becomes
// [C]. In the nested case bonus[0] is {} and stays, bonus[1] takes v 30 and keeps its t, and
// chance becomes [50] without the old 20s.
const FieldCase kFieldCases[] = {
    {"element i merges over element i; a {} keeps its element; extra elements are added",
     R"([{"a": 1, "b": 2}, {"a": 3, "b": 4}])", R"([{"b": 9}, {}, {"a": 5}])",
     R"([{"a": 1, "b": 9}, {"a": 3, "b": 4}, {"a": 5}])"},
    {"a field of a later element merges alone", R"([{"a": 1, "b": 2}, {"a": 3, "b": 4}])",
     R"([{}, {"b": 8, "c": 7}])", R"([{"a": 1, "b": 2}, {"a": 3, "b": 8, "c": 7}])"},
    {"a shorter list keeps the base's later elements", R"([{"a": 1}, {"a": 2}, {"a": 3}])", R"([{"a": 6}])",
     R"([{"a": 6}, {"a": 2}, {"a": 3}])"},
    {"an empty list keeps the base's", R"([{"a": 1}, {"a": 2}])", "[]", R"([{"a": 1}, {"a": 2}])"},
    {"elements match by position, not by a name field", R"([{"name": "x", "v": 1}, {"name": "y", "v": 2}])",
     R"([{"name": "y", "v": 7}])", R"([{"name": "y", "v": 7}, {"name": "y", "v": 2}])"},
    {"a list of records inside an element merges by index too; plain lists in it are replaced",
     R"([{"bonus": [{"t": "Unit", "v": 0}, {"t": "Unit", "v": 0}], "chance": [60, 20, 20]}])",
     R"([{"bonus": [{}, {"v": 30}], "chance": [50]}])",
     R"([{"bonus": [{"t": "Unit", "v": 0}, {"t": "Unit", "v": 30}], "chance": [50]}])"},
    {"a list of plain values is replaced whole", "[1, 2, 3]", "[9]", "[9]"},
    {"an empty list of plain values replaces the base's", "[1, 2]", "[]", "[]"},
    {"a list of references is replaced whole", R"([{"ref": "A"}, {"ref": "B"}])", R"([{"ref": "C"}])",
     R"([{"ref": "C"}])"},
    {"a lone record is replaced whole", R"({"target": {"ref": "HUD"}, "operation": "Open"})",
     R"({"operation": "Close"})", R"({"operation": "Close"})"},
    {"a list of other values over a list of records replaces it", R"([{"a": 1}])", "[3]", "[3]"},
    {"a list of records over a plain value replaces it", "4", R"([{"a": 1}])", R"([{"a": 1}])"},
};

// Both sides get the same type, so the merge pairs the two components and the rule for their list
// field comes into play. The text must be valid JSON, as parse throws otherwise.
json Component(const char* list) {
    return json{{"type", "C"}, {"list", json::parse(list)}};
}

// Needs no set-up: the merge works on JSON values alone, without files or the library.
class TemplateFieldMerge : public ::testing::TestWithParam<FieldCase> {};

TEST_P(TemplateFieldMerge, MergesTheFieldOverTheBase) {
    const FieldCase& c = GetParam();
    SCOPED_TRACE(c.title);
    // The inner braces around Component() make an array of one element, the form a template file
    // has for its components.
    const json base = {{"name", "Base"}, {"components", {Component(c.base)}}};
    const json derived = {{"components", {Component(c.derived)}}};
    const json merged = engine::MergeOverBase(base, derived);
    // JSON objects compare by key and value, so the order of keys in the expected text is free,
    // while the order of list elements is not.
    EXPECT_EQ(merged["components"][0]["list"], json::parse(c.merged));
    // Would be 2 if the derived component had been added after the base's instead of merged into
    // it.
    EXPECT_EQ(merged["components"].size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rules, TemplateFieldMerge, ::testing::ValuesIn(kFieldCases));

// The same rule holds for a component of a child, and the base's other fields stay.
TEST(TemplateMerge, ListsOfRecordsMergeInAChildsComponent) {
    const json base = json::parse(R"({"name": "Base", "children": [{"name": "Body", "components": [
        {"type": "C", "speed": 2, "list": [{"a": 1, "b": 2}, {"a": 3, "b": 4}]}]}]})");
    // The child is paired by its name Body and the component by its type. Element 0 then keeps a 1
    // and takes b 5, element 1 stays as it is, and the third element, having no partner, is
    // appended.
    const json derived = json::parse(R"({"children": [{"name": "Body", "components": [
        {"type": "C", "list": [{"b": 5}, {}, {"a": 6}]}]}]})");
    const json merged = engine::MergeOverBase(base, derived);
    EXPECT_EQ(
        merged["children"][0]["components"][0],
        json::parse(R"({"type": "C", "speed": 2, "list": [{"a": 1, "b": 5}, {"a": 3, "b": 4}, {"a": 6}]})"));
}

}  // namespace
