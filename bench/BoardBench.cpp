// Cost of building the hex board, and of an idle built board.
//
// BM_BoardBuildAndRefill: a 7x10 board (77 cells with the spawner row) with a full start layout, built
// headless, then every stack cleared and one full FillEmptyGrid laid out, spawned and dropped, as a refill
// pass does. BM_PlainInstantiations makes the same number of cells and tiles with plain Instantiate calls:
// the floor for making every cell and tile once. The ratio of the two prints at the end, with the
// allocations per created tile.
// BM_IdleBoardFrame: whole frames of a built, idle board; "allocs_per_frame" must be 0.

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/gameplay/TileBase.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

#include "bench/CountingAllocator.h"

namespace {

using namespace Zanto::Vantor;

// The playable grid, without the spawner row. That row sits at z = kHeight, so code that includes
// it works with kHeight + 1 = 11 rows, or 7 * 11 = 77 cells.
constexpr int kWidth = 7;
constexpr int kHeight = 10;

// Holds what every level shares: four tile kinds and the settings that list one "PieceTile"
// template per kind. A kind goes into both colours and settings->pieces, so start layout and
// templates refer to the same objects.
struct Data {
    std::vector<TileTypeRef> colours;
    std::shared_ptr<GameplaySettingSO> settings = std::make_shared<GameplaySettingSO>();

    Data() {
        for (const char* name : {"Red", "Green", "Blue", "Yellow"}) {
            auto kind = std::make_shared<TileTypeSO>();
            kind->typeName = name;
            kind->pieceMaterial = engine::Material::Create(name);
            colours.push_back(kind);
            settings->pieces.push_back(TileTemplate{"PieceTile", kind});
        }
        // This template name and "PieceTile" are the ones BM_PlainInstantiations creates; change
        // them together or the ratio compares different objects.
        settings->gridNodeTemplate = "HexCell";
        // Every row at once: the figure is the making of the board, not the designers' pacing of it.
        settings->spawnDelay = 0.0f;
    }

    // Makes a fresh level per call, because BuildBoard modifies the one it is given. Cell i gets i
    // % 3 + 1 tiles with colours cycling upwards: i = 9 lies at {2, 1} with one tile of colour 1,
    // and i = 5 has three tiles of colours 1, 2 and 3. The 70 cells hold 139 tiles in all.
    std::shared_ptr<LevelDataSO> Level() const {
        auto level = std::make_shared<LevelDataSO>();
        level->width = kWidth;
        level->height = kHeight;
        level->maxColorCount = 4;
        level->spawnStacks = {{4, 50}, {6, 50}};
        level->colorsPerStack = {{2, 60}, {3, 40}};
        for (int i = 0; i < kWidth * kHeight; ++i) {
            NewGridNodeData entry;
            entry.gridCoordinates = {i % kWidth, i / kWidth};
            for (int layer = 0; layer <= i % 3; ++layer)
                entry.pieceTypes.push_back(colours[static_cast<std::size_t>((i + layer) % 4)]);
            level->newGridData.push_back(entry);
        }
        return level;
    }
};

// Built on the first call and kept for the whole run. BM_BoardBuildAndRefill makes its call while
// timing is paused, so this setup stays out of its figures.
const Data& TheData() {
    static const Data data;
    return data;
}

// Borrowed pointers to components on game objects; do not keep them past World::Reset.
struct Built {
    Gameboard* board = nullptr;
    PieceFactory* pool = nullptr;
};

// The pool is initialised first, since the board receives a reference to it.
Built BuildBoard(const std::shared_ptr<LevelDataSO>& level) {
    const Data& data = TheData();
    level->SelectPieceTypeAndGoals(1, *data.settings);
    auto& pool = engine::GameObject::Create("PieceFactory").AddComponent<PieceFactory>();
    pool.Initialize(data.settings, level->selectedTileTypes);
    auto& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
    board.useTavroGen = true;
    board.InitializeGameboard(data.settings, level, engine::Ref<PieceFactory>(pool), false);
    return {&board, &pool};
}

// Clears every stack back into the pool and refills the board from one FillEmptyGrid.
void RefillAll(Gameboard& board) {
    for (int z = 0; z < kHeight; ++z)
        for (int x = 0; x < kWidth; ++x)
            board.NodeAt(x, z)->CleanUp();
    const RigLayout layout = board.RigSystem()->FillEmptyGrid(board.GridNodes());
    // Each row's stacks spawn in the same spawner cells at z = 10, so gravity is started after
    // every row, before the next row spawns there. An empty layout entry spawns nothing.
    for (int z = 0; z < kHeight; ++z) {
        for (int x = 0; x < kWidth; ++x)
            if (const auto& stack = layout(x, z); stack && !stack->empty())
                board.SpawnPiece(*board.NodeAt(x, kHeight), *stack);
        board.Gravity()->ApplyGravity(kWidth, kHeight + 1, board.GridNodes(), true).Forget();
    }
}

// Counts across the whole world, so the figure belongs to one board only if the world was reset
// before building.
int CountTiles() {
    return static_cast<int>(engine::FindObjectsOfType<TileBase>(true).size());
}

// Carries the tile count from BM_BoardBuildAndRefill to BM_PlainInstantiations and main, so the
// build benchmark has to be registered first. It stays 0 when a filter leaves that benchmark out.
int g_tilesMade = 0;
double g_allocsPerTile = 0.0;

void BM_BoardBuildAndRefill(benchmark::State& state) {
    long allocations = 0;
    long tiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Reset();
        const auto level = TheData().Level();
        state.ResumeTiming();
        // Read after the reset and level creation, and compared before CountTiles builds its list,
        // so only the build and refill are counted.
        const long before = g_allocations.load();
        Built built = BuildBoard(level);
        RefillAll(*built.board);
        allocations += g_allocations.load() - before;
        state.PauseTiming();
        const int made = CountTiles();
        tiles += made;
        g_tilesMade = made;
        state.ResumeTiming();
    }
    engine::World::Reset();
    // An average over all iterations, while the "tiles" counter shows the last iteration alone.
    g_allocsPerTile = tiles ? static_cast<double>(allocations) / static_cast<double>(tiles) : 0.0;
    state.counters["tiles"] = g_tilesMade;
    if (VANTOR_COUNT_ALLOCATIONS) state.counters["allocs_per_tile"] = g_allocsPerTile;
}
BENCHMARK(BM_BoardBuildAndRefill)->Unit(benchmark::kMillisecond);

void BM_PlainInstantiations(benchmark::State& state) {
    const int cells = kWidth * (kHeight + 1);
    // 300 stands in when the build benchmark has not run.
    const int tiles = g_tilesMade > 0 ? g_tilesMade : 300;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Reset();
        state.ResumeTiming();
        const long before = g_allocations.load();
        for (int i = 0; i < cells; ++i)
            engine::Instantiate("HexCell");
        for (int i = 0; i < tiles; ++i)
            engine::Instantiate("PieceTile");
        allocations += g_allocations.load() - before;
    }
    engine::World::Reset();
    state.counters["objects"] = cells + tiles;
    if (VANTOR_COUNT_ALLOCATIONS)
        state.counters["allocs_per_object"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations() * (cells + tiles));
}
BENCHMARK(BM_PlainInstantiations)->Unit(benchmark::kMillisecond);

void BM_IdleBoardFrame(benchmark::State& state) {
    engine::World::Reset();
    Built built = BuildBoard(TheData().Level());
    // 240 steps of 1/60 s give the board 4 seconds of game time to settle before the allocation
    // baseline is read.
    for (int i = 0; i < 240; ++i)
        engine::World::Get().Step(1.0 / 60.0);
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::World::Get().Step(1.0 / 60.0);
        ++frames;
    }
    const double perFrame =
        frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
    if (VANTOR_COUNT_ALLOCATIONS) state.counters["allocs_per_frame"] = perFrame;
    // A board still busy here would make the idle figure meaningless, so the run is reported as an
    // error.
    if (built.board->State() != Gameboard::BoardState::IDLE) state.SkipWithError("the board is not idle");
    engine::World::Reset();
}
BENCHMARK(BM_IdleBoardFrame);

// Prints as the console reporter does, and also keeps each run's time by name for main. A later
// run of the same name replaces the earlier time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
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
    // Adjusted times are in each benchmark's own unit. Both use milliseconds, so they divide
    // directly: 12 ms against 4 ms would print 3.00. Give both the same unit if either changes.
    // With one filtered out, no ratio is printed.
    const auto a = reporter.times.find("BM_BoardBuildAndRefill");
    const auto b = reporter.times.find("BM_PlainInstantiations");
    if (a != reporter.times.end() && b != reporter.times.end() && b->second > 0)
        std::printf("7x10 board built and refilled / the same cells and tiles instantiated: %.2f (%d tiles, "
                    "%.1f allocations per tile)\n",
                    a->second / b->second, g_tilesMade, g_allocsPerTile);
    benchmark::Shutdown();
    return 0;
}
