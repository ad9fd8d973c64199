// How much faster than real time the board plays its moves headless.
//
// BM_ScriptedMoves: the first shipped level (its tuning asset, tile kinds and start layout) on a headless
// board, played by 200 scripted swaps of two neighbouring stacks with different top colours, each started
// once the board is idle and followed to its move-complete event. Frames of 1/60 s on the virtual clock,
// nothing drawn (there is no camera, and the engine skips the drawing work nobody would see). Energy is
// endless and the goal out of reach so the level never ends. "speedup" is game seconds per wall-clock second
// (target: at least 1500, the median of the repetitions); the peak resident memory of the process prints at
// the end (target: at most 32 MB).

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Assets.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/StandaloneBoard.h"
#include "game/board/utils/GridUtils.h"
#include "game/level/goal/GoalManager.h"

#include "bench/Smoke.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace Zanto::Vantor;

constexpr int kMoves = 200;
constexpr double kFrame = 1.0 / 60.0;

struct Played {
    long frames = 0;
    int moves = 0;
};

// The next scripted swap: neighbouring filled cells with different tops, picked by a seeded draw.
bool PickSwap(const Gameboard& board, engine::SubtractiveRandom& random, GridNode*& a, GridNode*& b) {
    std::vector<std::pair<GridNode*, GridNode*>> candidates;
    for (int z = 0; z < board.Height(); ++z)
        for (int x = 0; x < board.Width(); ++x) {
            GridNode* from = board.GetNode(x, z);
            if (!from || from->NodeState() != NodeState::FILLED || from->IsBusy()) continue;
            for (const glm::ivec3& step : GridUtils::GetNeighbours(z)) {
                GridNode* to = board.GetNode(x + step.x, z + step.z);
                if (!to || to->NodeState() != NodeState::FILLED || to->IsBusy()) continue;
                if (to->GetTopTileType() != from->GetTopTileType()) candidates.emplace_back(from, to);
            }
        }
    if (candidates.empty()) return false;
    const auto& pick =
        candidates[static_cast<std::size_t>(random.Next(0, static_cast<int>(candidates.size())))];
    a = pick.first;
    b = pick.second;
    return true;
}

Played PlayLevel() {
    engine::World::Reset();
    auto settings = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
    auto level = std::make_shared<LevelDataSO>(*engine::Assets::Load<LevelDataSO>("Levels/Level_1.json"));
    level->isEnergyInfinite = true;
    for (auto& goal : level->goalList)
        goal.amount = 1000000;
    level->SelectPieceTypeAndGoals(0, *settings);

    Gameboard& board = *StandaloneBoard::Create(settings, level).board;
    int completes = 0;
    board.onMoveCompleteEvent.Subscribe([&completes] { ++completes; });

    Played played;
    auto step = [&played] {
        engine::World::Get().Step(kFrame);
        ++played.frames;
    };
    engine::SubtractiveRandom random(7);
    while (board.State() != Gameboard::BoardState::IDLE && played.frames < 600)
        step();
    for (int move = 0; move < kMoves; ++move) {
        GridNode* a = nullptr;
        GridNode* b = nullptr;
        if (!PickSwap(board, random, a, b)) break;
        auto selection = std::make_shared<std::vector<engine::Ref<GridNode>>>();
        selection->emplace_back(a);
        selection->emplace_back(b);
        const int before = completes;
        board.PerformSwapAction(selection, false);
        // The refill loop has no pass limit and the refill keeps making groups, so a move can run for minutes
        // of game time; only one that never ends stops the run.
        for (int guard = 0; completes == before && guard < 60 * 3600; ++guard)
            step();
        if (completes == before) break;
        ++played.moves;
        step();
    }
    engine::World::Reset();
    return played;
}

double g_speedup = 0.0;
int g_moves = 0;

void BM_ScriptedMoves(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Played played = PlayLevel();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        g_speedup = static_cast<double>(played.frames) * kFrame / wall.count();
        g_moves = played.moves;
        state.counters["game_seconds"] = static_cast<double>(played.frames) * kFrame;
        state.counters["moves"] = played.moves;
        state.counters["speedup"] = g_speedup;
        if (played.moves < kMoves) state.SkipWithError("the level stopped before 200 moves");
    }
}
BENCHMARK(BM_ScriptedMoves)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Measured(3, 1));

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d moves at %.0fx real time; peak memory %.1f MB\n", g_moves, g_speedup,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
