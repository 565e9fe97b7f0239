// Looking a component up by type finds what a dynamic_cast would: the exact type, a base it derives
// from (an abstract one, or a registered one), an interface beside Component, and nothing else, however
// often and in whatever order the same pairs of types are asked about.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace {

using engine::Component;
using engine::GameObject;

// Abstract and without a type name of its own, so it can be asked for but not added to an object.
class Shape : public Component {
  public:
    virtual int corners() const = 0;
};
// The second argument of Behaviour puts Shape between this class and Component, which is what lets
// a lookup of Shape find it.
class Square final : public engine::Behaviour<Square, Shape> {
  public:
    static constexpr std::string_view kTypeName = "LookupSquare";
    template <class V>
    void Fields(V&) {}
    int corners() const override { return 4; }
};
class Circle final : public engine::Behaviour<Circle, Shape> {
  public:
    static constexpr std::string_view kTypeName = "LookupCircle";
    template <class V>
    void Fields(V&) {}
    int corners() const override { return 0; }
};
// A registered type, and a class derived from it that has no type of its own.
class Part : public engine::Behaviour<Part> {
  public:
    static constexpr std::string_view kTypeName = "LookupPart";
    template <class V>
    void Fields(V&) {}
};
// It inherits Part's kTypeName, so the name alone cannot tell the two apart: a Part must not be
// returned where a SparePart is asked for.
class SparePart final : public Part {};
// An interface that is not a component.
class Tinted {
  public:
    virtual ~Tinted() = default;
    virtual int tint() const = 0;
};
// Tinted is a second base with its own virtual table, so the Tinted part lies at another address
// than the Component part, and a lookup has to adjust the pointer it returns.
class TintedSquare final : public engine::Behaviour<TintedSquare, Shape>, public Tinted {
  public:
    static constexpr std::string_view kTypeName = "LookupTintedSquare";
    template <class V>
    void Fields(V&) {}
    int corners() const override { return 4; }
    int tint() const override { return 7; }
};

// Each test gets a fresh engine, but anything a lookup remembers per type may outlive it, so no
// test relies on being the first to ask.
class ComponentLookupTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    GameObject& Object(const char* name) { return engine.scene().CreateObject(name); }
};

TEST_F(ComponentLookupTest, FindsTheFirstComponentThatIsOfTheType) {
    GameObject& all = Object("all");
    Circle& circle = all.AddComponent<Circle>();
    Square& square = all.AddComponent<Square>();
    // Held as a Part&, which has the same address as the whole object because Part is the only
    // base of SparePart.
    Part& spare = all.AddComponent<SparePart>();
    TintedSquare& tinted = all.AddComponent<TintedSquare>();
    GameObject& plain = Object("plain");
    Part& part = plain.AddComponent<Part>();
    GameObject& round = Object("round");
    Circle& onlyCircle = round.AddComponent<Circle>();

    // Each row asks twice: the second answer comes from what the first found out.
    struct Case {
        const char* what;
        // Untyped, so that rows about different classes fit in one table. Only addresses are
        // compared, so both sides must be pointers to the same class before they turn into void
        // pointers; hence the cast to Tinted* in the interface row.
        const void* found;
        const void* expected;
    };
    for (int pass = 0; pass < 2; ++pass) {
        // Built inside the loop so that every lookup runs again in the second pass; built outside,
        // the same stored pointers would merely be compared twice.
        const Case cases[] = {
            {"exact type", all.GetComponent<Square>(), &square},
            {"abstract base: the first of its kinds", all.GetComponent<Shape>(), &circle},
            {"a kind of the base on its own", round.GetComponent<Shape>(), &onlyCircle},
            {"another kind of the same base", round.GetComponent<Square>(), nullptr},
            {"a base that another type derives from too", round.GetComponent<TintedSquare>(), nullptr},
            {"derived class without a type of its own", all.GetComponent<SparePart>(), &spare},
            {"its registered base", all.GetComponent<Part>(), &spare},
            {"the registered base itself", plain.GetComponent<Part>(), &part},
            {"not the derived class", plain.GetComponent<SparePart>(), nullptr},
            {"an interface beside Component", all.GetComponent<Tinted>(), static_cast<Tinted*>(&tinted)},
            {"no interface on a plain kind", round.GetComponent<Tinted>(), nullptr},
            {"Component itself: the transform", all.GetComponent<Component>(), &all.transform()},
            {"the transform by its type", all.GetComponent<engine::Transform>(), &all.transform()},
        };
        for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what << ", pass " << pass;
    }
    // All matches come in the order they were added, and the SparePart between square and tinted
    // is left out.
    EXPECT_EQ(all.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square, &tinted}));
    EXPECT_EQ(plain.GetComponents<Shape>(), std::vector<Shape*>{});
    // A call through the interface pointer gives 7 only if the pointer was adjusted to the Tinted
    // part.
    EXPECT_EQ(all.GetComponent<Tinted>()->tint(), 7);
}

TEST_F(ComponentLookupTest, SkipsAComponentBeingDestroyed) {
    GameObject& go = Object("go");
    Circle& first = go.AddComponent<Circle>();
    Circle& second = go.AddComponent<Circle>();
    EXPECT_EQ(go.GetComponent<Shape>(), &first);
    first.Destroy();
    // No frame has run since Destroy, so the lookup itself has to pass over the component without
    // waiting for its removal.
    EXPECT_EQ(go.GetComponent<Shape>(), &second);
    EXPECT_EQ(go.GetComponents<Circle>(), std::vector<Circle*>{&second});
}

TEST_F(ComponentLookupTest, ChildrenAndParentsAreSearchedTheSameWay) {
    GameObject& parent = Object("parent");
    GameObject& child = engine.scene().CreateObject("child", &parent.transform());
    Part& spare = parent.AddComponent<SparePart>();
    Square& square = child.AddComponent<Square>();
    // The parent has no Shape of its own, so the search goes on to the child; the next line does
    // the same upwards, from the child to the parent's SparePart.
    EXPECT_EQ(parent.GetComponentInChildren<Shape>(), &square);
    EXPECT_EQ(child.GetComponentInParent<Part>(), &spare);
    EXPECT_EQ(child.GetComponentInParent<Circle>(), nullptr);
    std::vector<Component*> seen;
    parent.ForEachComponentInChildren<Component>([&](Component& c) { seen.push_back(&c); });
    // Parent before child, and within each object the transform first, then the components in the
    // order they were added.
    EXPECT_EQ(seen, (std::vector<Component*>{&parent.transform(), &spare, &child.transform(), &square}));
}

}  // namespace
