#pragma once
// Paints a DrawList on an SDL renderer with SDL_RenderGeometry, uploading textures as they are first used
// (and again after they change). One per renderer: the window's, or a software one for screenshots.

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <memory>
#include <unordered_map>

namespace engine {

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& frame);

    // Paints `frame` with SDL's software renderer into a new RGBA surface of the given size (no display
    // needed). The caller frees the surface with SDL_FreeSurface.
    static SDL_Surface* RenderToSurface(const DrawList& frame, int width, int height);
    // The colour of a pixel of a surface in any format (x, y from the top left); clear outside it.
    static SDL_Color PixelAt(const SDL_Surface& surface, int x, int y);

private:
    SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
    // Paints a textured batch: axis-aligned rectangles (most of the UI) go out as blits, which the
    // software renderer does many times faster than triangles; the rest as geometry.
    void DrawTextured(const DrawList& frame, const DrawList::Batch& batch, SDL_Texture* texture);

    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        int version = 0;
    };
    SDL_Renderer* m_renderer;
    std::unordered_map<int, Entry> m_textures;
    int m_framesSincePrune = 0;
};

} // namespace engine
