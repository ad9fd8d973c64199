#pragma once
// One frame's drawing: coloured, optionally textured triangles in window pixels (origin top left, as the
// SDL renderer wants them), in the order they are to be painted. The render system fills it at the drawing
// stage; a backend paints it with SDL_RenderGeometry. Its buffers keep their capacity from frame to frame.
// Triangles are stored as consecutive vertex triples: index k is always vertex k, and a batch's index range
// is also its vertex range.

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture; // none: plain colour
        int firstIndex = 0;
        int indexCount = 0;
        bool opaque = false; // plain colour, fully opaque: painted without blending (much faster in software)
    };

    void Clear(const Color& background);
    // Appends one triangle; consecutive triangles with the same texture (and, without a texture, the same
    // opacity) share a batch.
    void AddTriangle(const std::shared_ptr<Texture>& texture, const SDL_Vertex& a, const SDL_Vertex& b,
                     const SDL_Vertex& c);

    const Color& Background() const { return m_background; }
    const std::vector<SDL_Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }
    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }

private:
    Color m_background{0.16f, 0.17f, 0.27f, 1.0f};
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
};

inline SDL_Vertex MakeVertex(float x, float y, const Color& c, float u = 0.0f, float v = 0.0f) {
    SDL_Vertex out;
    out.position = SDL_FPoint{x, y};
    out.color = SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()};
    out.tex_coord = SDL_FPoint{u, v};
    return out;
}

} // namespace engine
