// Frame cost of the real game, on the shipped level with the largest board.
//
// BM_LevelMoveFrame: the game starts as `vantor --headless` does (launch scene, game mode, Home), at
// 1080x1920, on a fresh data folder whose level save points at the largest shipped board; the play button
// is tapped and the Level scene comes up with everything it holds (board, goals, in-level screen). Then
// swaps are played one after another and only the frames while a move runs (tiles jumping, blasting,
// falling; particles flying) are timed. Three figures per frame: the headless frame (the whole World step,
// which also builds the draw list), the same frame painted by our software rasteriser (as a screenshot
// would be), and painted by SDL's own software renderer (as a window without a GPU would be). The counters
// "budget_median", "painted_budget_median" and "sdl_budget_median" are the median frame as a share of the
// 16.7 ms of 60 fps.
// BM_PlayLevelToEnd: the first level played to its end, with the peak memory.
// BM_IdleLevelFrame, BM_IdleHomeFrame: allocations per steady frame of the level and of Home (must be 0).

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDrawer.h"
#include "engine/platform/SoftwareRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/InputInjection.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/utils/GridUtils.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/Smoke.h"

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
            if (!a || a->NodeState() != NodeState::FILLED || a->IsBusy()) continue;
            for (const glm::ivec3& step : GridUtils::GetNeighbours(z)) {
                const int nx = x + step.x, nz = z + step.z;
                if (nx < 0 || nz < 0 || nx >= board.Width() || nz >= board.Height()) continue;
                GridNode* b = board.NodeAt(nx, nz);
                if (!b || b->NodeState() != NodeState::FILLED || b->IsBusy()) continue;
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

bool LevelReady() {
    return Gameboard::Instance && !Gameboard::Instance->IsBusy();
}

bool AtHome() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name == "Home";
}

// Steps frames until `done` holds, at most `seconds` of game time; whether it held.
template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i)
        engine::World::Get().Step(kFrame);
    return done();
}

// The centre of a UI element on the screen (its canvas is a screen-space one, so world units are pixels).
glm::vec2 ScreenCentreOf(const std::string& name) {
    for (auto* rect : engine::FindObjectsOfType<engine::RectTransform>())
        if (rect->GetGameObject().Name() == name && rect->GetGameObject().ActiveInHierarchy()) {
            const auto corners = rect->GetWorldCorners();
            return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        }
    return {-1.0f, -1.0f};
}

// Starts the game as `vantor --headless` does, at 1080x1920 on a fresh data folder. With `levelIndex` >= 0
// the save says the player has reached that level: a returning player, who lands on Home (or, on the first
// level, goes straight on to it); with -1 there is no save, as on a first launch. True once Home is up.
bool LaunchGame(int levelIndex) {
    const std::filesystem::path data = DataFolder();
    std::filesystem::remove_all(data);
    engine::World::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::PersistentData::SetDataFolder(data);
    std::filesystem::create_directories(data);
    if (levelIndex >= 0) {
        std::filesystem::create_directories(data / "Levels");
        std::ofstream(data / "Levels" / "VantorLevels.json") << nlohmann::json{
            {"_levelIndex", levelIndex},
            {"_highestLevelIndex", levelIndex},
            {"_shownLevelIndex", levelIndex + 1}}.dump();
        // Past the first level's tutorial, which would hold the board for itself.
        std::filesystem::create_directories(data / "Onboardings");
        std::ofstream(data / "Onboardings" / "TapOnboarding.json") << R"({"WasCompleted":true})";
    }
    engine::Screen::SetSize(1080, 1920);
    engine::RenderSystem::EnsureInstalled();
    engine::Audio::InitHeadless();
    engine::SceneManager::LoadSingle(0);
    return StepUntil([] { return LevelReady() || AtHome(); }, 10.0);
}

// Launches the game and plays on to the level as its player would: from Home through its play button.
// True once the level's board is built and waits for the player.
bool StartGameAt(int levelIndex) {
    if (!LaunchGame(levelIndex)) return false;
    if (AtHome()) {
        // Home's entrance first, then a tap on the play button where it is drawn.
        for (int i = 0; i < 60; ++i)
            engine::World::Get().Step(kFrame);
        const glm::vec2 play = ScreenCentreOf("PlayButton");
        engine::testing::InputInjector input;
        input.Tap(play);
        for (int i = input.FramesPending(); i > 0; --i)
            engine::World::Get().Step(kFrame);
    }
    // Up to ten seconds of game time for the level scene and the start layout.
    return StepUntil(LevelReady, 10.0);
}

void StopGame() {
    engine::World::Reset();
    engine::Audio::Shutdown();
    std::filesystem::remove_all(DataFolder());
}

// Steps one frame of the game and paints it, by our software rasteriser or by SDL's own software renderer
// (SDL_RenderGeometry, as a window without a GPU paints). Gives the seconds of the headless frame (the whole
// World step, which builds the draw list) and of the painted one (the step and the painting).
class FramePainter {
public:
    enum class Paint { Rasterizer, Sdl };
    struct Times {
        double headless, painted;
    };

    explicit FramePainter(Paint paint)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_renderer(paint == Paint::Sdl ? SDL_CreateSoftwareRenderer(m_surface) : nullptr) {
        if (m_renderer) m_drawer = std::make_unique<engine::SdlDrawer>(m_renderer);
    }
    ~FramePainter() {
        m_drawer.reset();
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    Times Frame() {
        const auto start = Clock::now();
        engine::World::Get().Step(kFrame);
        const auto stepped = Clock::now();
        if (m_drawer) {
            m_drawer->Draw(engine::RenderSystem::LastFrame());
            SDL_RenderPresent(m_renderer);
        } else {
            engine::SoftwareRasterizer::Draw(engine::RenderSystem::LastFrame(), *m_surface);
        }
        const auto end = Clock::now();
        return {std::chrono::duration<double>(stepped - start).count(),
                std::chrono::duration<double>(end - start).count()};
    }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
    std::unique_ptr<engine::SdlDrawer> m_drawer;
};

// The medians of the last runs, as shares of the frame budget, for the summary printed at the end.
double g_headlessBudget = 0.0, g_paintedBudget = 0.0, g_sdlBudget = 0.0;

// Argument: 0 painted by our rasteriser, 1 by SDL's renderer. The two play the same moves on the same
// level; they run one after the other, so neither paints in the other's caches.
void BM_LevelMoveFrame(benchmark::State& state) {
    const auto paint = state.range(0) == 1 ? FramePainter::Paint::Sdl : FramePainter::Paint::Rasterizer;
    engine::World::Reset();
    int cells = 0;
    const int levelIndex = LargestLevelIndex(cells);
    if (!StartGameAt(levelIndex)) {
        state.SkipWithError("the level did not come up");
        for (auto _ : state) {
        }
        StopGame();
        return;
    }
    std::mt19937 random(7);
    std::vector<double> headless, painted;
    long moves = 0;
    {
        FramePainter painter(paint);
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
            const FramePainter::Times t = painter.Frame();
            if (!moving) continue; // a won board rests under its window: not a frame of a move
            headless.push_back(t.headless);
            painted.push_back(t.painted);
        }
    }
    const char* name = paint == FramePainter::Paint::Sdl ? "sdl_budget_median" : "painted_budget_median";
    (paint == FramePainter::Paint::Sdl ? g_sdlBudget : g_paintedBudget) = Median(painted) / kFrame;
    if (paint == FramePainter::Paint::Rasterizer) g_headlessBudget = Median(headless) / kFrame;
    state.counters["budget_median"] = Median(headless) / kFrame;
    state.counters[name] = Median(painted) / kFrame;
    state.counters["level"] = levelIndex + 1;
    state.counters["cells"] = cells;
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["move_frames"] = static_cast<double>(headless.size());
    state.counters["triangles"] = engine::RenderSystem::LastFrame().TriangleCount();
    StopGame();
}
BENCHMARK(BM_LevelMoveFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Measured(600, 20))
    ->Repetitions(Measured(3, 1));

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
        const bool won = Gameboard::Instance &&
                         Gameboard::Instance->State() == Gameboard::BoardState::COMPLETE &&
                         Gameboard::Instance->m_remainingEnergy > 0;
        // The result window's entrance.
        for (int i = 0; i < 120; ++i)
            engine::World::Get().Step(kFrame);
        engine::SoftwareRasterizer::Draw(engine::RenderSystem::LastFrame(), *surface);
        state.counters["moves"] = static_cast<double>(moves);
        state.counters["won"] = won ? 1 : 0;
        SDL_FreeSurface(surface);
        StopGame();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PlayLevelToEnd)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// Allocations per steady frame (built for drawing and painted by the rasteriser) once the scene that
// `start` brings up (true when it came up) has settled: must be 0.
template <class Start> void CountSteadyFrames(benchmark::State& state, Start start, const char* scene) {
    if (!VANTOR_COUNT_ALLOCATIONS || !start()) {
        state.SkipWithError(VANTOR_COUNT_ALLOCATIONS ? (std::string(scene) + " did not come up").c_str()
                                                     : "allocations are not counted in sanitised builds");
        for (auto _ : state) {
        }
        StopGame();
        return;
    }
    {
        FramePainter painter(FramePainter::Paint::Rasterizer);
        for (int i = 0; i < 240; ++i)
            painter.Frame();
        const long before = g_allocations.load();
        long frames = 0;
        for (auto _ : state) {
            painter.Frame();
            ++frames;
        }
        const double perFrame =
            frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
        state.counters["allocs_per_frame"] = perFrame;
        if (perFrame > 0.0) state.SkipWithError("steady frames allocate");
    }
    StopGame();
}

// The largest level waiting for the player's first move.
void BM_IdleLevelFrame(benchmark::State& state) {
    CountSteadyFrames(
        state,
        [] {
            int cells = 0;
            return StartGameAt(LargestLevelIndex(cells));
        },
        "the level");
}
// Ten seconds of game time in every run, CI's brief one too: long enough for what comes round now and then
// (the pet on Home blinks every four seconds), which a short run would never reach.
BENCHMARK(BM_IdleLevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// A returning player's Home.
void BM_IdleHomeFrame(benchmark::State& state) {
    CountSteadyFrames(
        state, [] { return LaunchGame(1) && AtHome(); }, "Home");
}
BENCHMARK(BM_IdleHomeFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (g_paintedBudget > 0.0)
        std::printf(
            "mid-move frame of the largest level at 1080x1920, median share of the 16.7 ms budget: "
            "headless %.1f%%, painted by our rasteriser %.1f%%, by SDL's renderer %.1f%% (%.1fx ours)\n",
            100.0 * g_headlessBudget, 100.0 * g_paintedBudget, 100.0 * g_sdlBudget,
            g_sdlBudget / g_paintedBudget);
    benchmark::Shutdown();
    return 0;
}
