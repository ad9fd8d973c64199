// Engine overhead: what a frame costs around the game's own work.
//   frame with 10,000 Update calls   vs a plain loop making the same 10,000 virtual calls (target: at most 3x)
//   frame with 10,000 waiting tasks  vs a plain loop over 10,000 entries           (target: at most 2x)
// Run with ./run bench; the ratios are printed at the end.

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kCount = 10000;

struct Counter : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameUpdate10k(benchmark::State& state) {
    engine::World::Reset();
    for (int i = 0; i < kCount; ++i) engine::GameObject::Create("c").AddComponent<Counter>();
    engine::World::Get().Step(1.0 / 60.0); // starts
    for (auto _ : state) engine::World::Get().Step(1.0 / 60.0);
    engine::World::Reset();
}
BENCHMARK(BM_FrameUpdate10k);

// The same 10,000 components, called straight through their base: what the frame adds is the difference.
void BM_PlainVirtualCalls10k(benchmark::State& state) {
    engine::World::Reset();
    std::vector<engine::Component*> items;
    for (int i = 0; i < kCount; ++i) items.push_back(&engine::GameObject::Create("c").AddComponent<Counter>());
    for (auto _ : state) {
        for (engine::Component* c : items) c->Update();
        benchmark::ClobberMemory();
    }
    engine::World::Reset();
}
BENCHMARK(BM_PlainVirtualCalls10k);

engine::Task<> WaitLong() { co_await engine::Delay(1.0e6); }

void BM_FrameIdleTasks10k(benchmark::State& state) {
    engine::World::Reset();
    for (int i = 0; i < kCount; ++i) WaitLong().Forget();
    for (auto _ : state) engine::World::Get().Step(1.0 / 60.0);
    engine::World::Reset();
}
BENCHMARK(BM_FrameIdleTasks10k);

void BM_PlainLoop10k(benchmark::State& state) {
    struct Entry {
        double due;
        int id;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < kCount; ++i) entries.push_back({1.0e6 + i, i});
    double now = 0.0;
    for (auto _ : state) {
        int due = 0;
        for (auto& e : entries) due += e.due <= now;
        benchmark::DoNotOptimize(due);
        now += 1.0 / 60.0;
    }
}
BENCHMARK(BM_PlainLoop10k);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) {
        auto ia = reporter.times.find(a), ib = reporter.times.find(b);
        return (ia == reporter.times.end() || ib == reporter.times.end() || ib->second == 0)
                   ? -1.0
                   : ia->second / ib->second;
    };
    double update = ratio("BM_FrameUpdate10k", "BM_PlainVirtualCalls10k");
    double tasks = ratio("BM_FrameIdleTasks10k", "BM_PlainLoop10k");
    std::printf("frame with 10k Update calls / 10k plain virtual calls: %.2f (target <= 3)\n", update);
    std::printf("frame with 10k waiting tasks / plain loop over 10k entries: %.2f (target <= 2)\n", tasks);
    benchmark::Shutdown();
    return 0;
}
