/*
 * Publishes the requested size to Screen and keeps it for the in-memory surface that each
 * screenshot is rendered on.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/platform/Screen.h"
#include "engine/platform/SoftwareRasterizer.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const BackendOptions& options)
    : m_width(options.width), m_height(options.height) {
    SetTargetFrameRate(options.targetFrameRate);
    Screen::SetSize(m_width, m_height);
}

bool HeadlessBackend::SaveScreenshot(const DrawList& frame, const std::string& path, std::string& error) {
    SDL_Surface* surface = SoftwareRasterizer::RenderToSurface(frame, m_width, m_height);
    if (!surface) {
        error = std::string("could not make a surface to draw on: ") + SDL_GetError();
        return false;
    }
    // SavePng fills error itself, and the surface is owned here, so it is freed whether or not the
    // write worked.
    const bool ok = SavePng(*surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
