// The floor for the game's cold start: the same executable set-up as `vantor --headless --frames 1`
// (backend, drawing, sound, one frame, shut down) with no scene loaded. `--screenshot FILE` writes the frame
// to a PNG file, as the game's option does; other arguments are ignored. coldstart.sh times the game against
// this program and prints the ratios.

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    std::string screenshot;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--screenshot") screenshot = argv[i + 1];
    engine::BackendOptions options;
    std::string error;
    std::unique_ptr<engine::Backend> backend = engine::Backend::Create(true, options, error);
    if (!backend) return 1;
    engine::RenderSystem::EnsureInstalled();
    engine::Audio::InitHeadless();
    engine::World::Get().Step(1.0 / backend->TargetFrameRate());
    backend->Present(engine::RenderSystem::LastFrame());
    backend->EndFrame();
    engine::World::Get().RaiseQuit();
    int status = 0;
    if (!screenshot.empty() &&
        !backend->SaveScreenshot(engine::RenderSystem::LastFrame(), screenshot, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        status = 1;
    }
    engine::World::Reset();
    engine::Audio::Shutdown();
    backend.reset();
    SDL_Quit();
    return status;
}
