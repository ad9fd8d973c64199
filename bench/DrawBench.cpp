// Drawing cost of a full frame and allocations of idle headless frames.
//
// BM_DrawFrame: 100 hex cells, each holding a stack of 8 tiles, under a full UI overlay, at 1080x1920 with
// our own software rasteriser (building the draw list and painting it); BM_DrawFrameSdl paints the same
// frame with SDL's software renderer. The "budget" counter is the frame time
// as a share of the 16.7 ms of a 60 fps frame; compare its median across repetitions.
// BM_SteadyFrame: whole frames of that scene without painting, with their allocations per frame.
// BM_IdleHeadlessFrame: frames with nothing to draw; "allocs_per_frame" must be 0 in steady state.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDrawer.h"
#include "engine/platform/SoftwareRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "bench/CountingAllocator.h"
#include "bench/Smoke.h"

namespace {

using engine::Color;
using engine::GameObject;

engine::RectTransform& Ui(const char* name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                          glm::vec2 pos) {
    GameObject& go = GameObject::Create(name, &parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

void BuildBoardAndUi(bool board = true, bool ui = true, bool hideCoveredTops = false) {
    engine::Screen::SetSize(1080, 1920);
    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& cam = camGo.AddComponent<engine::Camera>();
    cam.SetOrthographicSize(9.0f);
    camGo.GetTransform().SetPosition({4.5f, 14.0f, -5.0f});
    camGo.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});

    const Color palette[] = {Color::FromBytes(230, 80, 80), Color::FromBytes(80, 200, 120),
                             Color::FromBytes(80, 140, 230), Color::FromBytes(240, 200, 60)};
    auto cellMat = engine::Material::Create("Cell", Color::FromBytes(60, 64, 90));
    const auto plate = engine::Mesh::HexPlate(0.5f, 0.1f);
    const auto prism = engine::Mesh::HexPrism(0.45f, 0.12f);
    for (int z = 0; z < (board ? 10 : 0); ++z)
        for (int x = 0; x < 10; ++x) {
            GameObject& cell = GameObject::Create("Cell");
            const float px = static_cast<float>(x) * 0.866f + (z % 2 ? 0.433f : 0.0f);
            cell.GetTransform().SetPosition({px, 0.0f, static_cast<float>(z) * 0.75f});
            auto& r = cell.AddComponent<engine::MeshRenderer>();
            r.SetMesh(plate);
            r.SetSharedMaterial(cellMat);
            for (int i = 0; i < 8; ++i) {
                GameObject& tile = GameObject::Create("Tile", &cell.GetTransform());
                tile.GetTransform().SetLocalPosition({0.0f, 0.12f * static_cast<float>(i), 0.0f});
                auto& tr = tile.AddComponent<engine::MeshRenderer>();
                tr.SetMesh(prism);
                auto mat = engine::Material::Create("Tile", palette[(x + z + i / 3) % 4]);
                // A covered tile's top is never seen; a clear material in its slot skips those triangles.
                if (hideCoveredTops && i < 7)
                    tr.SetSharedMaterials({engine::Material::Create("Hidden", Color::Clear()), mat});
                else
                    tr.SetSharedMaterial(mat);
            }
        }

    GameObject& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    canvasGo.SetActive(ui);
    engine::Transform& root = canvasGo.GetTransform();
    auto image = [](engine::RectTransform& rt, const char* sprite, Color c, bool sliced) -> engine::Image& {
        auto& img = rt.GetGameObject().AddComponent<engine::Image>();
        img.SetSprite(engine::Sprites::Get(sprite));
        img.SetColor(c);
        if (sliced) img.SetType(engine::ImageType::Sliced);
        return img;
    };
    auto label = [](engine::RectTransform& rt, const char* text, float size) {
        auto& l = rt.GetGameObject().AddComponent<engine::Label>();
        l.SetText(text);
        l.SetFontSize(size);
        l.SetAlignment(engine::TextAnchor::MiddleCenter);
    };
    // Top bar: level, moves, goals with icons and counters, a progress bar.
    auto& top = Ui("Top", root, {0.5f, 1.0f}, {1040, 300}, {0, -170});
    image(top, "RoundedRect", Color::FromBytes(40, 44, 70, 230), true);
    label(Ui("Level", top.GetTransform(), {0.5f, 1.0f}, {600, 80}, {0, -60}), "<b>Level 12</b>", 64);
    auto& goals = Ui("Goals", top.GetTransform(), {0.5f, 0.5f}, {900, 120}, {0, -30});
    auto& row = goals.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 20;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    const char* icons[] = {"star", "heart", "bolt", "diamond"};
    for (const char* icon : icons) {
        auto& slot = Ui("Goal", goals.GetTransform(), {0.5f, 0.5f}, {200, 110}, {0, 0});
        image(slot, "RoundedRect", Color::FromBytes(70, 76, 110), true);
        image(Ui("Icon", slot.GetTransform(), {0.0f, 0.5f}, {80, 80}, {50, 0}),
              (std::string("icon/") + icon).c_str(), Color::White(), false);
        label(Ui("Count", slot.GetTransform(), {1.0f, 0.5f}, {100, 80}, {-55, 0}),
              "<color=#FFEB04FF>12</color>", 48);
    }
    auto& bar = Ui("Progress", top.GetTransform(), {0.5f, 0.0f}, {900, 40}, {0, 40});
    image(bar, "Bar", Color::FromBytes(20, 20, 30), true);
    auto& fill = image(Ui("Fill", bar.GetTransform(), {0.5f, 0.5f}, {900, 40}, {0, 0}), "White",
                       Color::FromBytes(120, 220, 90), false);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.6f);
    // Energy counter and a radial timer.
    auto& energy = Ui("Energy", root, {1.0f, 1.0f}, {180, 180}, {-110, -430});
    image(energy, "Circle", Color::FromBytes(250, 200, 50), false);
    label(Ui("Value", energy.GetTransform(), {0.5f, 0.5f}, {180, 180}, {0, 0}), "<b>25</b>", 72);
    auto& timer =
        image(Ui("Timer", root, {0.0f, 1.0f}, {160, 160}, {100, -430}), "Circle", Color::White(), false);
    timer.SetType(engine::ImageType::Filled);
    timer.SetFillAmount(0.7f);
    // Bottom power-up bar: five buttons with icons and costs.
    auto& bottom = Ui("PowerUps", root, {0.5f, 0.0f}, {1040, 260}, {0, 160});
    image(bottom, "RoundedRect", Color::FromBytes(40, 44, 70, 230), true);
    auto& buttons = bottom.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    buttons.padding = {20, 20, 20, 20};
    buttons.spacing = 20;
    buttons.childAlignment = engine::TextAnchor::MiddleCenter;
    const char* powerUps[] = {"bomb", "magic", "gavel", "random", "bolt"};
    for (const char* p : powerUps) {
        auto& b = Ui("Button", bottom.GetTransform(), {0.5f, 0.5f}, {180, 200}, {0, 0});
        image(b, "RoundedRect", Color::FromBytes(90, 110, 200), true);
        b.GetGameObject().AddComponent<engine::Button>();
        image(Ui("Icon", b.GetTransform(), {0.5f, 0.5f}, {110, 110}, {0, 20}),
              (std::string("icon/") + p).c_str(), Color::White(), false);
        label(Ui("Cost", b.GetTransform(), {0.5f, 0.0f}, {180, 60}, {0, 35}), "<size=#80%>3</size> <b>x</b>",
              44);
    }
    // A hint panel with wrapped text.
    auto& hint = Ui("Hint", root, {0.5f, 0.0f}, {900, 220}, {0, 420});
    image(hint, "RoundedRect", Color::FromBytes(255, 255, 255, 200), true);
    auto& text = Ui("Text", hint.GetTransform(), {0.5f, 0.5f}, {840, 200}, {0, 0});
    label(text,
          "Drag a stack onto a <color=#FF0000FF>neighbour</color> to merge the tiles of the same colour. "
          "Stacks of ten <u>blast</u>!",
          44);
    text.GetGameObject().GetComponent<engine::Label>()->SetColor(Color::FromBytes(30, 30, 50));
}

void Report(benchmark::State& state, double total) {
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["budget"] = perFrame / (1.0 / 60.0);
    state.counters["triangles"] = engine::RenderSystem::LastFrame().TriangleCount();
}

// The frame as headless runs and screenshots paint it: our own rasteriser straight into the surface.
void BM_DrawFrame(benchmark::State& state) {
    engine::World::Reset();
    BuildBoardAndUi(state.range(0) & 1, state.range(0) & 2, state.range(0) & 4);
    engine::World::Get().Step(1.0 / 60.0); // wakes, lays out, fills the glyph atlas
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    double total = 0.0, paint = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::RenderSystem::BuildFrame();
        const auto built = std::chrono::steady_clock::now();
        engine::SoftwareRasterizer::Draw(engine::RenderSystem::LastFrame(), *surface);
        const auto end = std::chrono::steady_clock::now();
        total += std::chrono::duration<double>(end - start).count();
        paint += std::chrono::duration<double>(end - built).count();
    }
    Report(state, total);
    state.counters["paint_ms"] = paint * 1000.0 / static_cast<double>(state.iterations());
    SDL_FreeSurface(surface);
    engine::World::Reset();
}
// Argument: 3 the whole frame (the figure that counts), 1 the board alone, 2 the UI alone, 7 the whole frame
// with the tops of covered tiles hidden by the stack's own materials (what a board could do by hand).
BENCHMARK(BM_DrawFrame)
    ->Arg(3)
    ->Arg(1)
    ->Arg(2)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Measured(7, 1))
    ->ReportAggregatesOnly(true)
    ->MinTime(Measured(0.5, 0.01));

// The same frame through SDL's software renderer (SDL_RenderGeometry), as a window without a GPU paints it.
void BM_DrawFrameSdl(benchmark::State& state) {
    engine::World::Reset();
    BuildBoardAndUi(state.range(0) & 1, state.range(0) & 2, state.range(0) & 4);
    engine::World::Get().Step(1.0 / 60.0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::SdlDrawer drawer(renderer);
        drawer.Draw(engine::RenderSystem::LastFrame()); // first upload of every texture
        double total = 0.0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            engine::RenderSystem::BuildFrame();
            drawer.Draw(engine::RenderSystem::LastFrame());
            SDL_RenderPresent(renderer);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        Report(state, total);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    engine::World::Reset();
}
BENCHMARK(BM_DrawFrameSdl)
    ->Arg(3)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Measured(5, 1))
    ->ReportAggregatesOnly(true)
    ->MinTime(Measured(0.5, 0.01));

// Just the draw list (projection, shading, sorting, UI meshes), without painting.
void BM_BuildDrawList(benchmark::State& state) {
    engine::World::Reset();
    BuildBoardAndUi();
    engine::World::Get().Step(1.0 / 60.0);
    for (auto _ : state)
        engine::RenderSystem::BuildFrame();
    state.counters["triangles"] = engine::RenderSystem::LastFrame().TriangleCount();
    engine::World::Reset();
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// Steps `warmup` frames, then one frame per benchmark iteration; gives the allocations per timed frame.
double StepFramesCountingAllocations(benchmark::State& state, int warmup) {
    for (int i = 0; i < warmup; ++i)
        engine::World::Get().Step(1.0 / 60.0);
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::World::Get().Step(1.0 / 60.0);
        ++frames;
    }
    return frames ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
}

// Whole steady frames of the board and UI (input, layout, the draw list) without painting: allocations per
// frame, reported.
void BM_SteadyFrame(benchmark::State& state) {
    engine::World::Reset();
    BuildBoardAndUi();
    const double perFrame = StepFramesCountingAllocations(state, 60);
    if (VANTOR_COUNT_ALLOCATIONS) state.counters["allocs_per_frame"] = perFrame;
    engine::World::Reset();
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMillisecond);

void BM_IdleHeadlessFrame(benchmark::State& state) {
    if (!VANTOR_COUNT_ALLOCATIONS) {
        state.SkipWithError("allocations are not counted in sanitised builds");
        for (auto _ : state) {
        }
        return;
    }
    engine::World::Reset();
    engine::Screen::SetSize(540, 960);
    // Every engine area's frame hook is in, as in the game; nothing is drawn.
    engine::RenderSystem::EnsureInstalled();
    engine::EventSystem::EnsureInstalled();
    engine::Input::ApplyFrame();
    engine::Tween::ActiveCount();
    const double perFrame = StepFramesCountingAllocations(state, 240);
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame > 0.0) state.SkipWithError("idle headless frames allocate");
    engine::World::Reset();
}
BENCHMARK(BM_IdleHeadlessFrame);

} // namespace

BENCHMARK_MAIN();
