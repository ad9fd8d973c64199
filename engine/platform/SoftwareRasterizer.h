#pragma once
// Paints a DrawList straight into a 32-bit ARGB surface with a scan-line rasteriser of our own: flat
// colour spans are filled as runs of words, textured and translucent ones blended pixel by pixel (nearest
// texel, the vertex colour modulating it, as SDL's geometry does). Triangles are painted in list order, so
// the render system's far-to-near sort keeps the picture right. Used for headless frames and screenshots,
// where SDL's software renderer would walk every triangle's whole bounding box.
//
// Coverage: a pixel belongs to a triangle when its centre lies inside, with left and top edges inclusive,
// so triangles sharing an edge neither leave a gap nor paint a pixel twice.

#include "engine/render/DrawList.h"

#include <SDL.h>

namespace engine {

class SoftwareRasterizer {
public:
    // Clears `target` to the frame's background and paints every triangle. False (nothing drawn) when the
    // surface is not SDL_PIXELFORMAT_ARGB8888.
    static bool Draw(const DrawList& frame, SDL_Surface& target);
    // A new ARGB surface of the given size holding `frame`; none when it cannot be made. The caller frees it
    // with SDL_FreeSurface.
    static SDL_Surface* RenderToSurface(const DrawList& frame, int width, int height);
};

} // namespace engine
