// vantor: command line, backend choice and the main loop.

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::string screenshot;
    bool release = false;
    bool debug = false;
};

// Until the drawing layer lands the frame is the background colour.
bool WriteScreenshot(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 44, 70, 255));
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"vantor: a hex-stack puzzle game"};
    Options opt;
    app.add_flag("--headless", opt.headless, "Run with no window, no sound device and a virtual clock");
    app.add_option("--frames", opt.frames, "Stop after N frames");
    app.add_option("--data-dir", opt.dataDir, "Keep saves in DIR");
    app.add_option("--screenshot", opt.screenshot, "Write the last frame to FILE.png");
    app.add_flag("--release", opt.release, "Behave as a release build (no debug log lines)");
    app.add_flag("--debug", opt.debug, "Behave as a debug build");
    CLI11_PARSE(app, argc, argv);

    if (opt.release) engine::Application::SetDebugBuild(false);
    if (opt.debug) engine::Application::SetDebugBuild(true);

    SDL_Window* window = nullptr;
    if (!opt.headless) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            engine::Log::Error(std::string("Could not open a window: ") + SDL_GetError());
            return 1;
        }
        window = SDL_CreateWindow("vantor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    }

    if (engine::Scenes::Count() > 0) engine::SceneManager::LoadSingle(0);
    const double frame = 1.0 / 60.0;
    for (int i = 0; opt.frames < 0 || i < opt.frames; ++i) {
        if (window) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) engine::Application::Quit();
        }
        if (engine::Application::QuitRequested()) break;
        engine::World::Get().Step(frame);
        if (!opt.headless) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine::World::Get().RaiseQuit();
    if (!opt.screenshot.empty() && !WriteScreenshot(opt.screenshot, 540, 960)) {
        engine::Log::Error("Could not write the screenshot " + opt.screenshot);
        return 1;
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
