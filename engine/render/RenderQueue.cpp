#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// A float's bits as an unsigned integer that sorts as the float does (−0 taken as +0).
uint32_t Ordered(float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

} // namespace

void RenderQueue::SortAndEmit(DrawList& out) {
    m_order.resize(m_tris.size());
    for (size_t i = 0; i < m_tris.size(); ++i) {
        const Tri& t = m_tris[i];
        const uint64_t far = ~Ordered(t.depth); // larger depth first
        const uint64_t order = static_cast<uint32_t>(t.sortingOrder) ^ 0x80000000u;
        m_order[i] = Key{far << 32 | order, t.sequence};
    }
    std::sort(m_order.begin(), m_order.end(), [](const Key& a, const Key& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    static const std::shared_ptr<Texture> kNone;
    for (const Key& k : m_order) {
        const Tri& t = m_tris[k.sequence];
        out.AddTriangle(t.texture ? *t.texture : kNone, t.v[0], t.v[1], t.v[2]);
    }
}

} // namespace engine
