#include "engine/render/RenderQueue.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <bit>
#include <utility>

namespace engine {

RenderQueue::View RenderQueue::ViewFor(const Camera& camera) {
    View v;
    v.camera = &camera;
    v.worldToCamera = camera.WorldToCameraMatrix();
    v.forward = camera.GetTransform().Rotation() * glm::vec3(0, 0, 1);
    v.halfHeight = camera.OrthographicSize();
    v.halfWidth = v.halfHeight * camera.Aspect();
    v.pixelWidth = static_cast<float>(camera.PixelWidth());
    v.pixelHeight = static_cast<float>(camera.PixelHeight());
    v.nearPlane = camera.NearClipPlane();
    v.farPlane = camera.FarClipPlane();
    return v;
}

void RenderQueue::Begin(const Camera& camera) {
    Clear();
    m_view = ViewFor(camera);
}

// A stable radix sort on the keys, least significant digit first, over only the bits that differ between
// keys (most often the sorting order is the same for all, and the depths share their top bits). Stability
// keeps equal keys in the order they were added.
void RenderQueue::Sort() {
    const size_t n = m_entries.size();
    if (n < 2) return;
    if (n <= 16) { // a few sprites: insertion sort, also stable
        for (size_t i = 1; i < n; ++i) {
            const Entry e = m_entries[i];
            size_t j = i;
            for (; j > 0 && m_entries[j - 1].key > e.key; --j)
                m_entries[j] = m_entries[j - 1];
            m_entries[j] = e;
        }
        return;
    }
    uint64_t differ = 0;
    const uint64_t first = m_entries[0].key;
    for (const Entry& e : m_entries)
        differ |= e.key ^ first;
    if (differ == 0) return;
    // At most 12 bits a digit: two passes for a span of 24 bits (depths within a factor of four), three for
    // 32, six for all 64.
    constexpr int kMaxBits = 12;
    const int low = std::countr_zero(differ);
    const int span = 64 - std::countl_zero(differ) - low;
    const int passes = (span + kMaxBits - 1) / kMaxBits;
    const int bits = (span + passes - 1) / passes;
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    const size_t buckets = size_t{1} << bits;
    m_counts.assign(static_cast<size_t>(passes) * buckets, 0);
    uint32_t* counts = m_counts.data();
    if (passes <= 3) { // the common case (one sorting order), counted in one go
        uint32_t* c1 = counts + (passes > 1 ? buckets : 0);
        uint32_t* c2 = counts + (passes > 2 ? 2 * buckets : 0);
        for (const Entry& e : m_entries) {
            const uint64_t k = e.key >> low;
            ++counts[k & mask];
            if (passes > 1) ++c1[(k >> bits) & mask];
            if (passes > 2) ++c2[(k >> (2 * bits)) & mask];
        }
    } else {
        for (const Entry& e : m_entries) {
            const uint64_t k = e.key >> low;
            for (int p = 0; p < passes; ++p)
                ++counts[static_cast<size_t>(p) * buckets + ((k >> (p * bits)) & mask)];
        }
    }
    m_scratch.resize(n);
    Entry* from = m_entries.data();
    Entry* to = m_scratch.data();
    for (int p = 0; p < passes; ++p) {
        uint32_t* start = counts + static_cast<size_t>(p) * buckets;
        uint32_t sum = 0;
        for (size_t b = 0; b < buckets; ++b)
            sum += std::exchange(start[b], sum);
        const int shift = low + p * bits;
        for (size_t i = 0; i < n; ++i)
            to[start[(from[i].key >> shift) & mask]++] = from[i];
        std::swap(from, to);
    }
    if (from != m_entries.data()) m_entries.swap(m_scratch);
}

void RenderQueue::SortAndEmit(DrawList& out) {
    Sort();
    static const std::shared_ptr<Texture> kNone;
    // How a triangle is painted: its texture (none: plain colour) and, for a plain one, whether it is opaque.
    auto paint = [this](uint32_t ref) -> std::pair<const Texture*, bool> {
        if (!(ref & kFull)) return {nullptr, (ref & kOpaque) != 0};
        const Full& f = m_full[ref & kIndex];
        if (f.texture && *f.texture) return {f.texture->get(), false};
        return {nullptr, f.v[0].color.a == 255 && f.v[1].color.a == 255 && f.v[2].color.a == 255};
    };
    const size_t n = m_entries.size();
    for (size_t i = 0, end = 0; i < n; i = end) {
        // Runs of triangles painted alike go to the list in one piece.
        const uint32_t ref = m_entries[i].ref;
        const auto how = paint(ref);
        for (end = i + 1; end < n && paint(m_entries[end].ref) == how; ++end) {
        }
        const std::shared_ptr<Texture>& texture = how.first ? *m_full[ref & kIndex].texture : kNone;
        const Entry* run = m_entries.data() + i;
        out.AppendTriangles(texture, how.second, end - i, [&](size_t k, SDL_Vertex* v) {
            const uint32_t r = run[k].ref;
            if (r & kFull) {
                const Full& f = m_full[r & kIndex];
                v[0] = f.v[0];
                v[1] = f.v[1];
                v[2] = f.v[2];
            } else {
                const Flat& f = m_flat[r & kIndex];
                v[0] = SDL_Vertex{f.p[0], f.color, SDL_FPoint{0.0f, 0.0f}};
                v[1] = SDL_Vertex{f.p[1], f.color, SDL_FPoint{0.0f, 0.0f}};
                v[2] = SDL_Vertex{f.p[2], f.color, SDL_FPoint{0.0f, 0.0f}};
            }
        });
    }
}

} // namespace engine
