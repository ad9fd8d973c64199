// Frame cost of the real game in the middle of a move, on the shipped level with the largest board.
//
// BM_LevelMoveFrame: the game starts as `vantor --headless` does (launch scene, game mode, the Level scene
// with everything it holds: board, goals, in-level screen), at 1080x1920, on a fresh data folder whose
// level save points at the largest shipped board. Then swaps are played one after another and only the
// frames while a move runs (tiles jumping, blasting, falling; particles flying) are timed. Two figures per
// frame: the headless frame (the whole World step, which also builds the draw list) and the same frame
// painted by our software rasteriser, as a screenshot or a window without a GPU would. The counters
// "budget_median" and "painted_budget_median" are the median frame as a share of the 16.7 ms of 60 fps.

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SoftwareRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/utils/GridUtils.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace Zanto::Vantor;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;

// The index in the game mode's level list of the level with the most cells, read from the shipped data so
// the benchmark follows the levels as they change.
int LargestLevelIndex(int& cells) {
    const auto text =
        engine::PersistentData::ReadAllText(engine::Assets::Root() / "GameModes/VantorLevels.json");
    int best = 0;
    cells = 0;
    if (!text) return best;
    const auto container = nlohmann::json::parse(*text);
    int index = 0;
    for (const auto& path : container.at("gameLevels")) {
        const auto level = engine::Assets::Load<LevelDataSO>(path.get<std::string>());
        if (level->width * level->height > cells) {
            cells = level->width * level->height;
            best = index;
        }
        ++index;
    }
    return best;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The cells of one top colour connected to (x, z), with (x, z) holding `kind` and the cell `away` left out
// (it holds the other half of the swap): the group a swap bringing `kind` to (x, z) would pour there.
int GroupAfterSwap(Gameboard& board, int x, int z, const GridNode* away, const TileTypeRef& kind) {
    std::vector<glm::ivec2> open = {{x, z}};
    std::vector<const GridNode*> seen = {board.NodeAt(x, z), away};
    int group = 0;
    while (!open.empty()) {
        const glm::ivec2 c = open.back();
        open.pop_back();
        for (const glm::ivec3& step : GridUtils::GetNeighbours(c.y)) {
            const int nx = c.x + step.x, nz = c.y + step.z;
            if (nx < 0 || nz < 0 || nx >= board.Width() || nz >= board.Height()) continue;
            GridNode* n = board.NodeAt(nx, nz);
            if (!n || std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
            if (n->NodeState() != NodeState::FILLED || n->GetTopTileType() != kind) continue;
            seen.push_back(n);
            open.push_back({nx, nz});
            ++group;
        }
    }
    return group;
}

// A pair of filled neighbouring cells to swap, as a keen player would pick it: the swap that gathers the
// largest same-coloured group, ties drawn at random; none when the board has no such pair.
std::shared_ptr<std::vector<engine::Ref<GridNode>>> RandomSwap(Gameboard& board, std::mt19937& random) {
    std::vector<std::pair<GridNode*, GridNode*>> pairs;
    int bestScore = -1;
    for (int z = 0; z < board.Height(); ++z)
        for (int x = 0; x < board.Width(); ++x) {
            GridNode* a = board.NodeAt(x, z);
            if (!a || a->NodeState() != NodeState::FILLED) continue;
            for (const glm::ivec3& step : GridUtils::GetNeighbours(z)) {
                const int nx = x + step.x, nz = z + step.z;
                if (nx < 0 || nz < 0 || nx >= board.Width() || nz >= board.Height()) continue;
                GridNode* b = board.NodeAt(nx, nz);
                if (!b || b->NodeState() != NodeState::FILLED) continue;
                const int score = std::max(GroupAfterSwap(board, x, z, b, b->GetTopTileType()),
                                           GroupAfterSwap(board, nx, nz, a, a->GetTopTileType()));
                if (score > bestScore) pairs.clear(), bestScore = score;
                if (score == bestScore) pairs.emplace_back(a, b);
            }
        }
    if (pairs.empty()) return nullptr;
    const auto& [a, b] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(random)];
    auto nodes = std::make_shared<std::vector<engine::Ref<GridNode>>>();
    nodes->emplace_back(a);
    nodes->emplace_back(b);
    return nodes;
}

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("vantor_levelbench_" + std::to_string(::getpid()));
}

// Starts the game headless at 1080x1920 on a fresh data folder whose save points at `levelIndex`; true
// once the level's board is built and waits for the player.
bool StartGameAt(int levelIndex) {
    const std::filesystem::path data = DataFolder();
    std::filesystem::remove_all(data);
    engine::World::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::PersistentData::SetDataFolder(data);
    std::filesystem::create_directories(data / "Levels");
    std::ofstream(data / "Levels" / "VantorLevels.json") << nlohmann::json{
        {"_levelIndex", levelIndex},
        {"_highestLevelIndex", levelIndex},
        {"_shownLevelIndex", levelIndex + 1}}.dump();

    engine::Screen::SetSize(1080, 1920);
    engine::RenderSystem::EnsureInstalled();
    engine::Audio::InitHeadless();
    engine::SceneManager::LoadSingle(0);
    // Up to ten seconds of game time for the launch, the level scene and the start layout.
    for (int i = 0; i < 600 && !(Gameboard::Instance && !Gameboard::Instance->IsBusy()); ++i)
        engine::World::Get().Step(kFrame);
    return Gameboard::Instance && !Gameboard::Instance->IsBusy();
}

void StopGame() {
    engine::World::Reset();
    engine::Audio::Shutdown();
    std::filesystem::remove_all(DataFolder());
}

void BM_LevelMoveFrame(benchmark::State& state) {
    engine::World::Reset();
    int cells = 0;
    const int levelIndex = LargestLevelIndex(cells);
    if (!StartGameAt(levelIndex)) {
        state.SkipWithError("the level did not come up");
        for (auto _ : state) {
        }
        return;
    }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(7);
    std::vector<double> headless, painted;
    long moves = 0;
    for (auto _ : state) {
        Gameboard& board = *Gameboard::Instance;
        // The benchmark wants moves, not a lost level.
        board.m_remainingEnergy = std::max(board.m_remainingEnergy, 100);
        if (!board.IsBusy()) {
            state.PauseTiming();
            if (auto swap = RandomSwap(board, random)) {
                board.PerformSwapAction(swap, false);
                ++moves;
            }
            state.ResumeTiming();
        }
        const bool moving = board.State() == Gameboard::BoardState::BUSY;
        const auto start = Clock::now();
        engine::World::Get().Step(kFrame);
        const auto stepped = Clock::now();
        engine::SoftwareRasterizer::Draw(engine::RenderSystem::LastFrame(), *surface);
        const auto end = Clock::now();
        if (!moving) continue; // a won board rests under its window: not a frame of a move
        headless.push_back(std::chrono::duration<double>(stepped - start).count());
        painted.push_back(std::chrono::duration<double>(end - start).count());
    }
    state.counters["budget_median"] = Median(headless) / kFrame;
    state.counters["painted_budget_median"] = Median(painted) / kFrame;
    state.counters["level"] = levelIndex + 1;
    state.counters["cells"] = cells;
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["move_frames"] = static_cast<double>(headless.size());
    state.counters["triangles"] = engine::RenderSystem::LastFrame().TriangleCount();
    SDL_FreeSurface(surface);
    StopGame();
}
BENCHMARK(BM_LevelMoveFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3);

// The first level played by the swap picker above until the board ends it (a win, or energy spent), with
// the process's peak resident memory afterwards ("peak_rss_mb"; the game's budget is 64 MB; run it alone,
// --benchmark_filter=PlayLevelToEnd, so the frame benchmark's level does not count). One frame a second of
// game time is painted as well, as a screenshot would.
void BM_PlayLevelToEnd(benchmark::State& state) {
    for (auto _ : state) {
        if (!StartGameAt(static_cast<int>(state.range(0)))) {
            state.SkipWithError("the level did not come up");
            break;
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        std::mt19937 random(11);
        long moves = 0, frames = 0;
        while (frames < 60 * 600 && Gameboard::Instance &&
               Gameboard::Instance->State() != Gameboard::BoardState::COMPLETE) {
            Gameboard& board = *Gameboard::Instance;
            if (!board.IsBusy()) {
                auto swap = RandomSwap(board, random);
                if (!swap) break;
                board.PerformSwapAction(swap, false);
                ++moves;
            }
            engine::World::Get().Step(kFrame);
            if (++frames % 60 == 0)
                engine::SoftwareRasterizer::Draw(engine::RenderSystem::LastFrame(), *surface);
        }
        // The result window's entrance.
        for (int i = 0; i < 120; ++i)
            engine::World::Get().Step(kFrame);
        engine::SoftwareRasterizer::Draw(engine::RenderSystem::LastFrame(), *surface);
        state.counters["moves"] = static_cast<double>(moves);
        state.counters["won"] = Gameboard::Instance && Gameboard::Instance->m_remainingEnergy > 0 ? 1 : 0;
        SDL_FreeSurface(surface);
        StopGame();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PlayLevelToEnd)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
