// Painter's order of the world triangles: farthest first, then sorting order, then the order of adding.

#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::DrawList;
using engine::MakeVertex;
using engine::RenderQueue;

TEST(RenderQueueTest, SortsFarFirstThenBySortingOrderThenByArrival) {
    struct Case {
        float depth;
        int sortingOrder;
    };
    // Each triangle is tagged by its x so the painted order can be read back.
    const std::vector<Case> added = {
        {1.0f, 0}, {-2.5f, 0},  {30.0f, 0}, {1.0f, -3},  {0.0f, 0},    {-0.0f, 0},
        {1.0f, 5}, {-2.5f, -1}, {1.0f, 0},  {1e-30f, 0}, {-1e-30f, 0}, {1e30f, 7},
    };
    RenderQueue queue;
    for (size_t i = 0; i < added.size(); ++i) {
        const auto x = static_cast<float>(i);
        queue.Add(added[i].depth, added[i].sortingOrder, nullptr, MakeVertex(x, 0, Color::White()),
                  MakeVertex(x, 1, Color::White()), MakeVertex(x + 1, 0, Color::White()));
    }
    DrawList frame;
    frame.Clear(Color::Black());
    queue.SortAndEmit(frame);
    std::vector<int> painted;
    for (int t = 0; t < frame.TriangleCount(); ++t)
        painted.push_back(static_cast<int>(frame.Vertices()[static_cast<size_t>(3 * t)].position.x));
    // −0 and +0 are one depth, so those two keep their arrival order.
    const std::vector<int> expected = {11, 2, 3, 0, 8, 6, 9, 4, 5, 10, 7, 1};
    EXPECT_EQ(painted, expected);
}

} // namespace
