#pragma once
// The world triangles of one camera for one frame, sorted back to front before they are painted (there is
// no depth buffer: painter's order). Positions are already in window pixels (origin top left).

#include "engine/render/DrawList.h"

#include <bit>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Camera;

class RenderQueue {
public:
    // What every renderer needs of the camera, worked out once per pass rather than once per renderer.
    struct View {
        const Camera* camera = nullptr;
        glm::mat4 worldToCamera{1.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        float halfWidth = 1.0f, halfHeight = 1.0f; // of the view, in world units
        float pixelWidth = 1.0f, pixelHeight = 1.0f;
        float nearPlane = 0.0f, farPlane = 0.0f;
    };

    void Clear() {
        m_entries.clear();
        m_flat.clear();
        m_full.clear();
        m_view.camera = nullptr;
        m_pass = ++s_lastPass;
    }
    // Clears the queue for a pass of `camera`, taking its view as it is now.
    void Begin(const Camera& camera);
    static View ViewFor(const Camera& camera);
    // The view of this pass when it is `camera`'s; none otherwise (work it out afresh then).
    const View* ViewOf(const Camera& camera) const { return m_view.camera == &camera ? &m_view : nullptr; }
    // Changes at every Clear/Begin, and differs between queues: renderers key what they reuse within a pass
    // by it.
    uint64_t Pass() const { return m_pass; }

    // `texture` must outlive the frame's drawing (renderers pass a pointer to their own handle).
    void Add(float depth, int sortingOrder, const std::shared_ptr<Texture>* texture, const SDL_Vertex& a,
             const SDL_Vertex& b, const SDL_Vertex& c) {
        m_entries.push_back(Entry{Key(depth, sortingOrder), static_cast<uint32_t>(m_full.size()) | kFull});
        m_full.push_back(Full{texture, {a, b, c}});
    }
    // An untextured triangle of one colour (texture coordinates 0), kept in less than half the room of Add.
    void AddFlat(float depth, int sortingOrder, const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c,
                 const SDL_Color& color) {
        const uint32_t opaque = color.a == 255 ? kOpaque : 0u;
        m_entries.push_back(Entry{Key(depth, sortingOrder), static_cast<uint32_t>(m_flat.size()) | opaque});
        m_flat.push_back(Flat{{a, b, c}, color});
    }
    size_t Size() const { return m_entries.size(); }
    // Farthest first; equal depths by sorting order, then in the order they were added.
    void SortAndEmit(DrawList& out);

private:
    static constexpr uint32_t kFull = 0x80000000u;   // in m_full, else in m_flat
    static constexpr uint32_t kOpaque = 0x40000000u; // in m_flat, fully opaque
    static constexpr uint32_t kIndex = 0x3fffffffu;
    struct Flat {
        SDL_FPoint p[3];
        SDL_Color color;
    };
    struct Full {
        const std::shared_ptr<Texture>* texture;
        SDL_Vertex v[3];
    };
    // Depth (far first) and sorting order folded into one integer; `ref` says where the triangle is, and for
    // a plain one whether it is opaque. Sorted stably, so equal keys keep the order of adding.
    struct Entry {
        uint64_t key;
        uint32_t ref;
    };
    static uint64_t Key(float depth, int sortingOrder) {
        // The depth's bits as an unsigned integer that sorts as the float does (−0 taken as +0), turned
        // round so that larger depths come first.
        const uint32_t bits = std::bit_cast<uint32_t>(depth + 0.0f);
        const uint32_t ordered = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
        const uint64_t far = static_cast<uint32_t>(~ordered);
        return far << 32 | (static_cast<uint32_t>(sortingOrder) ^ 0x80000000u);
    }
    void Sort();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_scratch;   // the sort's other half
    std::vector<uint32_t> m_counts; // the sort's digit counts
    std::vector<Flat> m_flat;
    std::vector<Full> m_full;
    static inline uint64_t s_lastPass = 0;
    View m_view;
    uint64_t m_pass = ++s_lastPass;
};

} // namespace engine
