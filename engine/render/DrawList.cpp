#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear(const Color& background) {
    m_background = background;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear(); // clear keeps the capacity: a steady frame does not allocate
}

void DrawList::AddTriangle(const std::shared_ptr<Texture>& texture, const SDL_Vertex& a, const SDL_Vertex& b,
                           const SDL_Vertex& c) {
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back(a);
    m_vertices.push_back(b);
    m_vertices.push_back(c);
    const bool opaque = !texture && a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().opaque != opaque) {
        m_batches.push_back(Batch{texture, static_cast<int>(m_indices.size()), 0, opaque});
    }
    m_indices.push_back(base);
    m_indices.push_back(base + 1);
    m_indices.push_back(base + 2);
    m_batches.back().indexCount += 3;
}

} // namespace engine
