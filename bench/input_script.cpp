// The headless script player: what one frame costs while a long script plays. The script holds 340,000
// entries, half timed by frame and half by time, ten of each due every frame over 17,000 frames of 1/60 s;
// each iteration plays one frame. A second benchmark plays a frame of a script whose entries all wait far
// ahead, so only the cost of looking (not of playing) is measured.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/input_script.h"

namespace {

constexpr int kEntries = 340'000;
constexpr int kPerFramePerKind = 10;
constexpr double kFrame = 1.0 / 60;

// Entries of both kinds interleaved in file order; `firstFrame` is when the first of them falls due.
engine::InputScript MakeScript(int firstFrame) {
    engine::InputScript script;
    const int frames = kEntries / (2 * kPerFramePerKind);
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < kPerFramePerKind; ++i) {
            engine::InputScript::Entry byFrame;
            byFrame.frame = firstFrame + f;
            byFrame.action = engine::InputScript::Entry::Action::Move;
            script.Add(byFrame);
            engine::InputScript::Entry byTime;
            byTime.time = (firstFrame + f - 0.5) * kFrame;
            byTime.action = engine::InputScript::Entry::Action::Move;
            script.Add(byTime);
        }
    }
    return script;
}

void BM_ScriptFramePlayingTwentyEntries(benchmark::State& state) {
    engine::InputScript script = MakeScript(1);
    script.Restart();
    size_t played = 0;
    for (auto _ : state) {
        if (script.Finished()) {
            state.PauseTiming();
            script.Restart();
            state.ResumeTiming();
        }
        played += script.NextFrame(kFrame).size();
    }
    state.counters["entries/frame"] = benchmark::Counter(static_cast<double>(played) / state.iterations());
}
BENCHMARK(BM_ScriptFramePlayingTwentyEntries)->Unit(benchmark::kMicrosecond);

void BM_ScriptFrameWithEveryEntryAhead(benchmark::State& state) {
    engine::InputScript script = MakeScript(1'000'000'000 / 2);
    script.Restart();
    for (auto _ : state) benchmark::DoNotOptimize(script.NextFrame(kFrame));
}
BENCHMARK(BM_ScriptFrameWithEveryEntryAhead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
