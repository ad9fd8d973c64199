// The queue's painter's order against a plain stable sort: every triangle lands where a stable sort by
// depth (far first) and sorting order puts it, with its vertices, colours and batches as if each had been
// added to the draw list one by one in that order.

#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::Color;
using engine::DrawList;
using engine::MakeVertex;
using engine::RenderQueue;
using engine::Texture;

struct Tri {
    float depth;
    int sortingOrder;
    const std::shared_ptr<Texture>* texture; // none: a plain triangle
    bool flat;                               // added as three points and one colour
    SDL_Vertex v[3];
};

// Far first. A NaN depth sorts as beyond every other depth, or nearer than all of them when its sign bit is
// set (where its bits put it); −0 and +0 are one depth.
bool Farther(float a, float b) {
    auto rank = [](float d) { return std::isnan(d) ? (std::signbit(d) ? 0 : 2) : 1; };
    if (rank(a) != rank(b)) return rank(a) > rank(b);
    return rank(a) == 1 && a > b;
}

void ExpectSameAsStableSort(const std::vector<Tri>& tris, const char* what) {
    RenderQueue queue;
    queue.Clear();
    for (const Tri& t : tris) {
        if (t.flat)
            queue.AddFlat(t.depth, t.sortingOrder, t.v[0].position, t.v[1].position, t.v[2].position,
                          t.v[0].color);
        else
            queue.Add(t.depth, t.sortingOrder, t.texture, t.v[0], t.v[1], t.v[2]);
    }
    DrawList got;
    got.Clear(Color::Black());
    got.AddTriangle(nullptr, MakeVertex(-1, -1, Color::White()), MakeVertex(-1, -2, Color::White()),
                    MakeVertex(-2, -1, Color::White())); // the world continues what is already there
    DrawList want = got;
    queue.SortAndEmit(got);

    std::vector<size_t> order(tris.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (Farther(tris[a].depth, tris[b].depth)) return true;
        if (Farther(tris[b].depth, tris[a].depth)) return false;
        return tris[a].sortingOrder < tris[b].sortingOrder;
    });
    static const std::shared_ptr<Texture> kNone;
    for (size_t i : order)
        want.AddTriangle(tris[i].texture ? *tris[i].texture : kNone, tris[i].v[0], tris[i].v[1],
                         tris[i].v[2]);

    ASSERT_EQ(got.Vertices().size(), want.Vertices().size()) << what;
    for (size_t i = 0; i < want.Vertices().size(); ++i) {
        const SDL_Vertex &g = got.Vertices()[i], &w = want.Vertices()[i];
        ASSERT_TRUE(g.position.x == w.position.x && g.position.y == w.position.y && g.color.r == w.color.r &&
                    g.color.g == w.color.g && g.color.b == w.color.b && g.color.a == w.color.a &&
                    g.tex_coord.x == w.tex_coord.x && g.tex_coord.y == w.tex_coord.y)
            << what << ": vertex " << i << " is triangle " << g.position.x << ", expected " << w.position.x;
    }
    EXPECT_EQ(got.Indices(), want.Indices()) << what;
    ASSERT_EQ(got.Batches().size(), want.Batches().size()) << what;
    for (size_t i = 0; i < want.Batches().size(); ++i) {
        const DrawList::Batch &g = got.Batches()[i], &w = want.Batches()[i];
        EXPECT_TRUE(g.texture == w.texture && g.firstIndex == w.firstIndex && g.indexCount == w.indexCount &&
                    g.opaque == w.opaque)
            << what << ": batch " << i;
    }
}

// Triangle i is tagged by its first x, so a misplaced one names itself.
Tri Make(size_t i, float depth, int sortingOrder, const std::shared_ptr<Texture>* texture, bool flat,
         uint8_t alpha) {
    const auto x = static_cast<float>(i);
    const Color c = Color::FromBytes(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), 200, alpha);
    Tri t{depth, sortingOrder, texture, flat, {}};
    t.v[0] = MakeVertex(x, 0.5f, c);
    t.v[1] = MakeVertex(x, 1.5f, c, flat ? 0.0f : 1.0f, 0.0f);
    t.v[2] = MakeVertex(x + 0.5f, 0.0f, c, 0.0f, flat ? 0.0f : 1.0f);
    return t;
}

TEST(RenderQueueOrderTest, MatchesAStableSortWithTiesAndOddDepths) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Few distinct depths, so most have ties; the odd ones among them.
    const std::vector<float> depths = {0.0f,   -0.0f,  1.0f,    1.0f + 1e-7f, 12.5f, 12.5f, -3.0f, 1e30f,
                                       -1e30f, 1e-40f, -1e-40f, inf,          -inf,  nan,   -nan,  1000.0f};
    const auto texture = std::make_shared<std::shared_ptr<Texture>>(Texture::Create(2, 2));
    const auto none = std::make_shared<std::shared_ptr<Texture>>();
    std::mt19937 random(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };

    struct Case {
        const char* what;
        size_t count;
        std::vector<int> sortingOrders;
        bool mixed; // textured and see-through triangles among the plain opaque ones
    };
    const Case cases[] = {
        {"a few, one sorting order", 12, {0}, false},
        {"a few, mixed", 15, {0, -2, 3}, true},
        {"many, one sorting order", 3000, {0}, false},
        {"many, one negative sorting order", 500, {-7}, true},
        {"many, mixed sorting orders", 2000, {0, 1, -1, 5, -300000, 2000000000, -2000000000}, true},
    };
    for (const Case& c : cases) {
        std::vector<Tri> tris;
        for (size_t i = 0; i < c.count; ++i) {
            const float depth = depths[pick(depths.size())];
            const int sortingOrder = c.sortingOrders[pick(c.sortingOrders.size())];
            const size_t kind = c.mixed ? pick(5) : 0;
            // 0: plain and opaque, 1: plain and see-through, 2: textured, 3: through Add without a texture,
            // 4: through Add with an empty texture handle.
            const std::shared_ptr<Texture>* tex = kind == 2   ? texture.get()
                                                  : kind == 4 ? none.get()
                                                              : nullptr;
            tris.push_back(Make(i, depth, sortingOrder, tex, kind < 2, kind == 1 ? 128 : 255));
        }
        ExpectSameAsStableSort(tris, c.what);
    }
}

TEST(RenderQueueOrderTest, SpreadDepthsAndAnEmptyQueue) {
    ExpectSameAsStableSort({}, "nothing");
    // Depths spread over the whole range of floats, so that every bit of the keys differs somewhere.
    std::mt19937 random(11);
    std::vector<Tri> tris;
    for (size_t i = 0; i < 4000; ++i) {
        uint32_t bits = static_cast<uint32_t>(random());
        if ((bits & 0x7f800000u) == 0x7f800000u) bits &= ~0x00800000u; // no NaN but the two above
        tris.push_back(
            Make(i, std::bit_cast<float>(bits), static_cast<int>(random() % 3) - 1, nullptr, true, 255));
    }
    ExpectSameAsStableSort(tris, "spread");
}

} // namespace
