#pragma once
// Paints a DrawList straight into a 32-bit ARGB surface with a scan-line rasteriser of our own: flat
// colour spans are filled as runs of words, textured and translucent ones blended pixel by pixel (nearest
// texel, the vertex colour modulating it, as SDL's geometry does). Triangles are painted in list order, so
// the render system's far-to-near sort keeps the picture right. Used for headless frames and screenshots,
// where SDL's software renderer would walk every triangle's whole bounding box.
//
// Coverage: a pixel belongs to a triangle when its centre lies inside, with left and top edges inclusive,
// so triangles sharing an edge neither leave a gap nor paint a pixel twice. Two consecutive triangles laid
// out as the halves of a convex quad, (a, b, c) then (a, c, d), with one colour and one texture mapping
// (every UI image and glyph, a prism's side face) are walked as one shape: the same pixels, half the rows.
//
// Blended spans go through the two span functions below, eight pixels at a time with AVX2 or four with SSE2
// where the processor has them; every path gives the same bytes.

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

class SoftwareRasterizer {
public:
    // Clears `target` to the frame's background and paints every triangle. False (nothing drawn) when the
    // surface is not SDL_PIXELFORMAT_ARGB8888, or is empty or wider or taller than 16384 pixels.
    static bool Draw(const DrawList& frame, SDL_Surface& target);
    // A new ARGB surface of the given size holding `frame`; none when it cannot be made. The caller frees it
    // with SDL_FreeSurface.
    static SDL_Surface* RenderToSurface(const DrawList& frame, int width, int height);

    // How many pixels the span functions blend at a time; every width gives the same bytes (tests hold the
    // wide paths to the one-pixel one). Widest is eight where the processor has AVX2, else four.
    enum class Lanes { One, Four, Widest };

    // Blends `count` pixels of `row` with one colour (0x..RRGGBB, top byte ignored) at opacity `alpha`.
    static void BlendColorSpan(uint32_t* row, int count, uint32_t rgb, uint32_t alpha,
                               Lanes lanes = Lanes::Widest);
    // Blends `count` ARGB texels, each modulated by `tint` (as SDL's geometry colour does), over `row`.
    static void BlendTexelSpan(uint32_t* row, const uint32_t* texels, int count, SDL_Color tint,
                               Lanes lanes = Lanes::Widest);
};

} // namespace engine
