// The floor for the game's cold start: the same executable set-up as `vantor --headless --frames 1`
// (backend, drawing, sound, one frame, shut down) with no scene loaded. coldstart.sh times the game
// against this program and prints the ratio.

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <memory>
#include <string>

int main() {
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
    engine::World::Reset();
    engine::Audio::Shutdown();
    backend.reset();
    SDL_Quit();
    return 0;
}
