#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

void RenderQueue::SortAndEmit(DrawList& out) {
    m_order.resize(m_tris.size());
    for (uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    std::sort(m_order.begin(), m_order.end(), [this](uint32_t x, uint32_t y) {
        const Tri &a = m_tris[x], &b = m_tris[y];
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    static const std::shared_ptr<Texture> kNone;
    for (uint32_t i : m_order) {
        const Tri& t = m_tris[i];
        out.AddTriangle(t.texture ? *t.texture : kNone, t.v[0], t.v[1], t.v[2]);
    }
}

} // namespace engine
