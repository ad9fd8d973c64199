#pragma once
// A real window through SDL2: events into Input and the World, frames drawn with SDL_RenderGeometry, vsync
// where the driver gives it and a frame cap at the target frame rate either way.

#include "engine/platform/Backend.h"
#include "engine/platform/SdlDrawer.h"

#include <SDL.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>

namespace engine {

class SdlBackend final : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    bool Open(const BackendOptions& options, std::string& error);
    bool IsHeadless() const override { return false; }
    void PollEvents() override;
    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const DrawList& frame, const std::string& path, std::string& error) override;
    double EndFrame() override;

    SDL_Window* Window() const { return m_window; }

private:
    void UpdateSize();
    glm::vec2 ToEngine(float x, float y) const; // SDL window pixels (top left) to engine pixels (bottom left)

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_drawer;
    int m_width = 0, m_height = 0;          // drawing size in pixels
    float m_scaleX = 1.0f, m_scaleY = 1.0f; // drawing pixels per window coordinate (high-DPI screens)
    uint64_t m_lastFrame = 0;
    bool m_minimised = false;
};

} // namespace engine
