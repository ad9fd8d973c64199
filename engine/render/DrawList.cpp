/*
 * Collects a frame's triangles into vertex, index and batch arrays for the painter. Clear starts a
 * frame, after which triangles are added in painting order. A new batch begins only where the
 * texture or opacity changes, and only the last batch can grow, since joining an earlier one would
 * change what covers what.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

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
        // Opened before the indices are pushed, so that firstIndex is the position of this
        // triangle's first index.
        m_batches.push_back(Batch{texture, static_cast<int>(m_indices.size()), 0, opaque});
    }
    m_indices.push_back(base);
    m_indices.push_back(base + 1);
    m_indices.push_back(base + 2);
    m_batches.back().indexCount += 3;
}

void DrawList::Reserve(size_t more) {
    const size_t need = m_vertices.size() + more;
    // With a full capacity of 100, 3 more vertices ask for 150 rather than 103.
    if (need > m_vertices.capacity()) m_vertices.reserve(std::max(need, m_vertices.capacity() * 3 / 2));
    if (need > m_indices.capacity()) m_indices.reserve(std::max(need, m_indices.capacity() * 3 / 2));
}

void DrawList::Index(const std::shared_ptr<Texture>& texture, bool opaque, size_t count) {
    opaque = opaque && !texture;
    const size_t first = m_indices.size();
    // Indices and vertices run in step, so the old index count is also the number of the first
    // vertex just added.
    const int base = static_cast<int>(first);
    m_indices.resize(first + 3 * count);
    int* index = m_indices.data() + first;
    for (int k = 0; k < static_cast<int>(3 * count); ++k)
        index[k] = base + k;
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().opaque != opaque)
        m_batches.push_back(Batch{texture, base, 0, opaque});
    m_batches.back().indexCount += static_cast<int>(3 * count);
}

void DrawList::Saturate(size_t firstVertex, float saturation) {
    const float factor = 1.0f + saturation / 100.0f;
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    for (size_t i = firstVertex; i < m_vertices.size(); ++i) {
        SDL_Color& c = m_vertices[i].color;
        // Weighted brightness of the pixel colour; alpha is left alone. At saturation 50, (200,
        // 100, 100) has grey 121.26 and becomes (239, 89, 89).
        const float grey = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
        c.r = channel(grey + (c.r - grey) * factor);
        c.g = channel(grey + (c.g - grey) * factor);
        c.b = channel(grey + (c.b - grey) * factor);
    }
}

} // namespace engine
