#pragma once
// The world triangles of one camera for one frame, sorted back to front before they are painted (there is
// no depth buffer: painter's order). Positions are already in window pixels (origin top left).

#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderQueue {
public:
    void Clear() {
        m_tris.clear();
        m_order.clear();
    }
    // `texture` must outlive the frame's drawing (renderers pass a pointer to their own handle).
    void Add(float depth, int sortingOrder, const std::shared_ptr<Texture>* texture, const SDL_Vertex& a,
             const SDL_Vertex& b, const SDL_Vertex& c) {
        m_tris.push_back(Tri{depth, sortingOrder, static_cast<uint32_t>(m_tris.size()), texture, {a, b, c}});
    }
    size_t Size() const { return m_tris.size(); }
    // Farthest first; equal depths by sorting order, then in the order they were added.
    void SortAndEmit(DrawList& out);

private:
    struct Tri {
        float depth;
        int sortingOrder;
        uint32_t sequence;
        const std::shared_ptr<Texture>* texture;
        SDL_Vertex v[3];
    };
    // Sorted in place of the triangles: depth (far first) and sorting order folded into one integer, then
    // the sequence; 16 bytes moved per swap instead of a whole triangle looked up per comparison.
    struct Key {
        uint64_t order;
        uint32_t sequence;
    };
    std::vector<Tri> m_tris;
    std::vector<Key> m_order;
};

} // namespace engine
