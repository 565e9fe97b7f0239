// Copying a 20-object template tree with a component on every object, per copy.
#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace {

class Payload : public engine::Behaviour<Payload> {
  public:
    static constexpr std::string_view kTypeName = "BenchPayload";
    // The visitor sees only the members passed to it here, so a new member needs its own line to
    // be visited.
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("name", name);
        v("link", link);
        v("values", values);
    }
    float speed = 1;
    std::string name = "payload";
    engine::Ref<engine::GameObject> link;
    std::vector<int> values{1, 2, 3, 4};
};

void BM_CloneTwentyObjectTemplate(benchmark::State& state) {
    engine::Engine engine;
    auto& root = engine.scene().CreateObject("root");
    engine::GameObject* previous = &root;
    for (int i = 1; i < 20; ++i) {
        // Child 1 hangs from the root, 2 from 1 and 3 from 2; then 4 starts again at the root,
        // which gives five chains: 1-3, 4-7, 8-11, 12-15 and 16-19.
        auto& child = engine.scene().CreateObject("child" + std::to_string(i),
                                                  i % 4 == 0 ? &root.transform() : &previous->transform());
        child.AddComponent<Payload>().link = engine::Ref<engine::GameObject>(&root);
        previous = &child;
    }
    root.AddComponent<Payload>();
    root.SetActive(false);
    int made = 0;
    for (auto _ : state) {
        engine::GameObject& copy = engine.scene().Instantiate(root);
        benchmark::DoNotOptimize(&copy);
        copy.Destroy();
        // Flushes after copies 64, 128 and so on, inside the timed loop, so its cost is spread
        // over the copies.
        if (++made % 64 == 0) engine.scene().FlushDestroyed();
    }
    // One item is a whole 20-object copy, not one object.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CloneTwentyObjectTemplate);

}  // namespace

BENCHMARK_MAIN();
