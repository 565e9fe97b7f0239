/*
 * Checks how structs travel to and from JSON. A struct lists its members once in a Fields
 * template; WriteValue and ReadStruct both go through that list, the first producing JSON and the
 * second filling members and noting problems in a LoadReport. The tests cover a full round trip,
 * the alternative spellings a reader accepts, and the exact report line for each kind of bad
 * value. The last one covers DataValue, the view of parsed JSON whose accessors give empty results
 * instead of failing.
 */
#include "engine/core/fields.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json_data.h"

namespace {

// Guard's number differs from its place in the list, so reading 5 as Guard shows that the value is
// used and not the position.
ENGINE_ENUM(Stance, Idle, Guard = 5, Rush)

struct Inner {
    int hits = 0;
    std::string label;
    template <class V>
    void Fields(V& v) {
        // The name given here is the JSON key, and it also forms the path in reports, as in
        // "parts[0].hits".
        v("hits", hits);
        v("label", label);
    }
};

// One field of every kind the readers and writers know.
struct AllKinds {
    bool flag = false;
    int count = 0;
    // Narrower than int, so it has a range check of its own: 0 to 255, which makes -1 a whole
    // number that is still refused.
    uint8_t small = 0;
    int64_t big = 0;
    float speed = 0;
    double ratio = 0;
    std::string name;
    Stance stance = Stance::Idle;
    engine::Vec2 offset;
    engine::Vec3 position;
    engine::Color tint;
    std::vector<int> costs;
    // The braces zero the floats; without them a default-initialised AllKinds would hold
    // indeterminate values here.
    std::array<float, 3> weights{};
    Inner inner;
    std::vector<Inner> parts;
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("small", small);
        v("big", big);
        v("speed", speed);
        v("ratio", ratio);
        v("name", name);
        v("stance", stance);
        v("offset", offset);
        v("position", position);
        v("tint", tint);
        v("costs", costs);
        v("weights", weights);
        v("inner", inner);
        v("parts", parts);
    }
};

struct Read {
    AllKinds value;
    engine::LoadReport report;
};

// Returns the value together with its report, so a test can check both. The text must be
// well-formed JSON, since parse throws otherwise; only the content may be wrong.
Read ReadText(const std::string& text) {
    Read r;
    const nlohmann::json j = nlohmann::json::parse(text);
    engine::ReadContext ctx{"test.json", &r.report, nullptr};
    engine::ReadStruct(j, r.value, ctx, "");
    return r;
}

// Every member gets a value other than its default, so one that is skipped in writing or reading
// shows up as a difference.
TEST(Fields, DumpReadsBackEveryFieldChangedFromItsDefault) {
    AllKinds source;
    source.flag = true;
    source.count = -7;
    // 200 fits an unsigned byte but not a signed one, and the next value is beyond 32 bits, so a
    // narrower type on the way would change either.
    source.small = 200;
    source.big = 5'000'000'000;
    // The fractions here and below are sums of powers of two, which floats hold exactly, so the
    // checks can ask for equality.
    source.speed = 2.5f;
    source.ratio = 0.125;
    source.name = "Rin";
    source.stance = Stance::Rush;
    source.offset = {1.5f, -2};
    source.position = {3, 4, 5.25f};
    source.tint = {0.5f, 0.25f, 0.75f, 0.5f};
    source.costs = {10, 20, 30};
    source.weights = {0.5f, 1.5f, 2.5f};
    source.inner = {3, "jab"};
    source.parts = {{1, "a"}, {2, "b"}};

    const nlohmann::json dump = engine::WriteValue(source);
    EXPECT_EQ(dump["stance"], "Rush");
    EXPECT_EQ(dump["tint"].size(), 4u);
    // Goes through text, so that printing and parsing the numbers are part of the round trip.
    Read back = ReadText(dump.dump());
    EXPECT_EQ(back.report.Count(), 0u);
    const AllKinds& b = back.value;
    EXPECT_TRUE(b.flag);
    EXPECT_EQ(b.count, -7);
    EXPECT_EQ(b.small, 200);
    EXPECT_EQ(b.big, 5'000'000'000);
    EXPECT_EQ(b.speed, 2.5f);
    EXPECT_EQ(b.ratio, 0.125);
    EXPECT_EQ(b.name, "Rin");
    EXPECT_EQ(b.stance, Stance::Rush);
    EXPECT_EQ(b.offset.x, 1.5f);
    EXPECT_EQ(b.offset.y, -2);
    EXPECT_EQ(b.position.z, 5.25f);
    EXPECT_EQ(b.tint, source.tint);
    EXPECT_EQ(b.costs, source.costs);
    EXPECT_EQ(b.weights, source.weights);
    EXPECT_EQ(b.inner.hits, 3);
    EXPECT_EQ(b.inner.label, "jab");
    ASSERT_EQ(b.parts.size(), 2u);
    EXPECT_EQ(b.parts[1].label, "b");
}

TEST(Fields, OtherSpellingsOfValuesAreRead) {
    // A number for a bool, an integer for a float, a number for an enum, null for a text, and a
    // vector as an object or as a list. The missing "y" leaves that component at 0.
    Read r = ReadText(R"({"flag": 1, "speed": 3, "stance": 5, "name": null,
                          "position": {"x": 1, "z": 2}, "offset": [4, 5]})");
    EXPECT_EQ(r.report.Count(), 0u);
    EXPECT_TRUE(r.value.flag);
    EXPECT_EQ(r.value.speed, 3.0f);
    EXPECT_EQ(r.value.stance, Stance::Guard);
    EXPECT_EQ(r.value.position.x, 1);
    EXPECT_EQ(r.value.position.y, 0);
    EXPECT_EQ(r.value.position.z, 2);
    EXPECT_EQ(r.value.offset.y, 5);
}

// Each bad value is reported once with its path, and the field keeps its default.
TEST(Fields, BadValuesAreReportedAndKeepTheDefault) {
    struct Case {
        const char* text;
        const char* line;
    };
    // The message depends on which check fails: 1.5 is not whole, while 5000000000 is whole but
    // above the int maximum of 2147483647. Paths grow with nesting, through a dot for a member and
    // an index for a list element.
    const Case cases[] = {
        {R"({"count": 1.5})", "test.json: count: expected a whole number"},
        {R"({"count": 5000000000})", "test.json: count: number out of range"},
        {R"({"small": -1})", "test.json: small: number out of range"},
        {R"({"flag": "yes"})", "test.json: flag: expected a bool"},
        {R"({"speed": "fast"})", "test.json: speed: expected a number"},
        {R"({"name": 3})", "test.json: name: expected a text"},
        {R"({"stance": "Sleep"})", "test.json: stance: unknown value name \"Sleep\""},
        {R"({"offset": [1]})", "test.json: offset: expected a vector"},
        {R"({"tint": [1, 1]})", "test.json: tint: expected a colour [r, g, b, a]"},
        {R"({"costs": 4})", "test.json: costs: expected a list"},
        {R"({"weights": [1, 2, 3, 4]})", "test.json: weights: expected a list of at most 3"},
        {R"({"inner": [1]})", "test.json: inner: expected an object"},
        {R"({"inner": {"hitz": 1}})", "test.json: inner.hitz: unknown field"},
        {R"({"parts": [{"hits": "x"}]})", "test.json: parts[0].hits: expected a whole number"},
        {R"({"speed": 1, "extra": true})", "test.json: extra: unknown field"},
        {R"([1, 2])", "test.json: (root): expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Read r = ReadText(c.text);
        // Stops the test here when the report is empty, because the next line reads its first
        // entry.
        ASSERT_EQ(r.report.Count(), 1u);
        EXPECT_EQ(r.report.Lines()[0], c.line);
        EXPECT_EQ(r.value.count, 0);
        EXPECT_EQ(r.value.small, 0);
        EXPECT_FALSE(r.value.flag);
        EXPECT_TRUE(r.value.name.empty());
        EXPECT_TRUE(r.value.costs.empty());
        EXPECT_EQ(r.value.stance, Stance::Idle);
    }
}

TEST(DataValue, AbsentAndMismatchedValuesReadAsEmpty) {
    const nlohmann::json j = nlohmann::json::parse(R"({"list": [1, 2], "text": "a", "n": 7})");
    const engine::DataValue v = engine::JsonData(j);
    EXPECT_TRUE(v.Member("none").IsMissing());
    // The list has two elements, so index 2 is just past its end.
    EXPECT_TRUE(v.Member("list")[2].IsMissing());
    EXPECT_TRUE(v.Member("text").Member("a").IsMissing());
    EXPECT_TRUE(v.Member("text")[0].IsMissing());
    EXPECT_EQ(v.Member("text").AsInteger(), 0);
    EXPECT_EQ(v.Member("n").AsText(), "");
    EXPECT_EQ(v.Member("n").AsReal(), 7.0);
    EXPECT_EQ(v.Member("text").Size(), 0u);
    // A missing value can itself be asked for members, so a chain of lookups needs no check at
    // each step.
    EXPECT_EQ(v.Member("none").Member("deeper").Size(), 0u);
    std::vector<std::string> keys;
    v.ForEachKey([&](std::string_view key) { keys.emplace_back(key); });
    // Sorted by name and not in the order of the text, because nlohmann::json keeps object keys in
    // an ordered map by default.
    EXPECT_EQ(keys, (std::vector<std::string>{"list", "n", "text"}));
}

}  // namespace
