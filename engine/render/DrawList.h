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
    // Appends `count` triangles painted alike (with `texture`; without one, all opaque or all not);
    // `fill(i, v)` writes the three vertices of the i-th into v. They join the last batch when it is painted
    // the same way.
    template <typename Fill>
    void AppendTriangles(const std::shared_ptr<Texture>& texture, bool opaque, size_t count, Fill&& fill) {
        if (count == 0) return;
        Reserve(3 * count);
        for (size_t i = 0; i < count; ++i) {
            SDL_Vertex v[3];
            fill(i, v);
            m_vertices.push_back(v[0]);
            m_vertices.push_back(v[1]);
            m_vertices.push_back(v[2]);
        }
        Index(texture, opaque, count);
    }

    // Moves the colours of the vertices from `firstVertex` on toward (or away from) their grey:
    // -100 grey, 0 unchanged, 100 twice as far from grey.
    void Saturate(size_t firstVertex, float saturation);

    const Color& Background() const { return m_background; }
    const std::vector<SDL_Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }
    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }

private:
    // Room for `more` vertices (and their indices), growing by at least half, so runs of triangles added one
    // after another do not copy the list over and over.
    void Reserve(size_t more);
    // Indices and batch for the `count` triangles whose vertices were just added.
    void Index(const std::shared_ptr<Texture>& texture, bool opaque, size_t count);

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
