// The draw list: whatever joins, leaves, comes back, ends or changes its order between two reads, a
// read gives every registered renderable once, in layer, group, order and creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/render_settings.h"
#include "engine/render/renderable.h"
#include "test_world.h"

namespace {

using engine::Renderable;

class Probe : public Renderable {
  public:
    std::string layer = "Default";
    int order = 0;
    int group = 0;

    const std::string& RenderSortingLayer() const override { return layer; }
    int RenderOrder() const override { return order; }
    int RenderGroup() const override { return group; }
    engine::GameObject& RenderObject() const override { std::abort(); }
    void Render(engine::DrawContext&) override {}
    void Join() { RegisterRenderable(); }
    void Leave() { UnregisterRenderable(); }
};

class DrawOrderTest : public testing_support::TestWorld {
  protected:
    // The probes of this test in the order a read gives them (other renderables left out).
    std::vector<const Probe*> Read() const {
        std::vector<const Probe*> out;
        for (const Renderable::DrawEntry& e : Renderable::DrawOrder())
            for (const auto& p : probes)
                if (e.renderable == p.get()) out.push_back(p.get());
        return out;
    }
    // What a read must give: the registered probes sorted by layer, group, order and creation.
    std::vector<const Probe*> Expected() const {
        std::vector<const Probe*> out;
        for (const auto& p : probes)
            if (p && p->registered()) out.push_back(p.get());
        const engine::RenderSettings& settings = engine::RenderSettings::Instance();
        std::sort(out.begin(), out.end(), [&](const Probe* a, const Probe* b) {
            return std::tuple(settings.SortingLayerIndex(a->layer), a->group, a->order, a->creationSerial()) <
                   std::tuple(settings.SortingLayerIndex(b->layer), b->group, b->order, b->creationSerial());
        });
        return out;
    }
    Probe& Add(int order, std::string layer = "Default") {
        probes.push_back(std::make_unique<Probe>());
        probes.back()->order = order;
        probes.back()->layer = std::move(layer);
        probes.back()->Join();
        return *probes.back();
    }

    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(DrawOrderTest, ARenderableThatLeavesAndComesBackBeforeAReadIsDrawnOnceInItsPlace) {
    Probe& a = Add(2);
    Probe& b = Add(1);
    Probe& c = Add(1, "UI");
    EXPECT_EQ(Read(), (std::vector<const Probe*>{&b, &a, &c}));
    a.Leave();
    b.Leave();
    b.Join();
    a.Join();
    a.Leave();
    a.Join();
    EXPECT_EQ(Read(), (std::vector<const Probe*>{&b, &a, &c})) << "each once, by order, not by return";
    b.order = 3;
    c.Leave();
    EXPECT_EQ(Read(), (std::vector<const Probe*>{&a, &b}));
    EXPECT_FALSE(c.registered());
}

TEST_F(DrawOrderTest, ARenderableThatEndsIsNeverReadAgainWhetherItHadLeftOrNot) {
    Add(0);
    Add(1);
    Add(2);
    EXPECT_EQ(Read().size(), 3u);
    probes[1]->Leave();
    probes[0].reset();  // ends while registered
    probes[1].reset();  // ends after leaving
    Probe& later = Add(-1);
    EXPECT_EQ(Read(), (std::vector<const Probe*>{&later, probes[2].get()}));
    EXPECT_EQ(Renderable::DrawOrder().size(), Renderable::HeldEntryCount()) << "no entry of an ended one";
}

// A long mixed run, checked against the sorted model after every few steps.
TEST_F(DrawOrderTest, ManyJoinsLeavesEndsAndOrderChangesKeepTheListInDrawingOrder) {
    std::mt19937 random(7);
    const char* layers[] = {"Background", "Default", "Characters", "UI"};
    for (int i = 0; i < 40; ++i) Add(static_cast<int>(random() % 5), layers[random() % 4]);
    for (int step = 0; step < 3000; ++step) {
        auto& p = probes[random() % probes.size()];
        switch (random() % 7) {
            case 0:
                p = std::make_unique<Probe>();
                [[fallthrough]];
            case 1:
                p->Join();
                break;
            case 2:
                p->Leave();
                break;
            case 3:
                p->order = static_cast<int>(random() % 5);
                break;
            case 4:
                p->layer = layers[random() % 4];
                break;
            case 5:
                p->group = static_cast<int>(random() % 3);
                break;
            default:
                ASSERT_EQ(Read(), Expected()) << "at step " << step;
        }
    }
    EXPECT_EQ(Read(), Expected());
}

// A headless run draws only the frames it reads: joins and leaves without reads hold no more entries
// than a few hundred over the live ones.
TEST_F(DrawOrderTest, UnreadLeavesAreDroppedBeforeTheyPileUp) {
    Read();
    const size_t before = Renderable::HeldEntryCount();
    Probe& stays = Add(0);
    for (int i = 0; i < 5000; ++i) {
        auto passing = std::make_unique<Probe>();
        passing->Join();
        if (i % 2) passing->Leave();
    }
    EXPECT_LE(Renderable::HeldEntryCount(), before + 1 + 2 * 256 + 1);
    EXPECT_EQ(Read(), (std::vector<const Probe*>{&stays}));
}

}  // namespace
