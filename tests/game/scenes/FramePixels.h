#pragma once
// The frame the game last drew, painted as a screenshot would be, for tests of what overlaps what: compare
// two frames that differ by one thing to find the pixels that thing covers.

#include "engine/platform/Screen.h"
#include "engine/platform/SoftwareRasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace framepixels {

struct Frame {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // rows from the top
    uint32_t At(int x, int yFromBottom) const {
        return pixels[static_cast<std::size_t>(height - 1 - yFromBottom) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Steps one frame and paints it; or, with `step` false, paints the scene as it stands now without moving
// time on, so that frames compared differ only by what the test changed.
inline Frame Draw(engine::testing::Harness& h, bool step = true) {
    if (step)
        h.Step();
    else
        engine::RenderSystem::BuildFrame();
    Frame frame;
    frame.width = engine::Screen::Width();
    frame.height = engine::Screen::Height();
    SDL_Surface* surface =
        engine::SoftwareRasterizer::RenderToSurface(engine::RenderSystem::LastFrame(), frame.width, frame.height);
    if (!surface) return frame;
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(&frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)],
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(frame.width) * sizeof(uint32_t));
    SDL_FreeSurface(surface);
    return frame;
}

} // namespace framepixels
