/*
 * Checks the vertices a drop shadow adds to a graphic's mesh: their number and order, their offset
 * and spread, and the range of their opacity. A single triangle is passed through ModifyMesh,
 * which puts shadow copies in front of the original vertices in the same list.
 */
#include "game/framework/ui/effects/DropShadow.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Three different corners make offset and scale visible per axis; z is 1 so that a lost depth
// would show.
std::vector<engine::UiVertex> Triangle(float opacity = 1.0f) {
    std::vector<engine::UiVertex> v(3);
    v[0].position = {0, 0, 1};
    v[1].position = {10, 0, 1};
    v[2].position = {0, 20, 1};
    for (auto& x : v) {
        x.color = engine::Color(1, 1, 1, opacity);
        x.uv = {0.5f, 0.25f};
    }
    return v;
}

class DropShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        shadow = &engine::GameObject::Create("Shadow").AddComponent<Zanto::DropShadow>();
    }
    engine::testing::Harness h;
    Zanto::DropShadow* shadow = nullptr;
};

TEST_F(DropShadowTest, DefaultsMakeFiveFadingLayersUnderTheGraphic) {
    auto v = Triangle();
    shadow->ModifyMesh(v);
    // 5 layers x 3 vertices + 3 of the graphic. Vertices 0 to 2 are the least shifted layer, 12 to
    // 14 the farthest.
    ASSERT_EQ(v.size(), 18u);
    // Layer i of 5 is shifted i/5 of (0, -15); the graphic's own vertices come last, unchanged.
    EXPECT_FLOAT_EQ(v[0].position.y, -3.0f);
    EXPECT_FLOAT_EQ(v[14].position.y, -15.0f + 20.0f);
    EXPECT_FLOAT_EQ(v[14].position.z, 1.0f);
    EXPECT_EQ(v[14].uv, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(v[15].position, glm::vec3(0, 0, 1));
    EXPECT_EQ(v[17].color, engine::Color(1, 1, 1, 1));
    // Opacity 0.15 is 38 of 255; the curve gives 0.82 then 0.1 of it: 31 and 3.
    EXPECT_EQ(v[0].color.A8(), 31);
    EXPECT_EQ(v[12].color.A8(), 3);
    EXPECT_EQ(v[0].color.R8(), 0);
}

TEST_F(DropShadowTest, ZeroIterationsLeaveTheGraphicAloneAndSpreadScalesOutward) {
    auto v = Triangle();
    shadow->Iterations(0);
    shadow->ModifyMesh(v);
    EXPECT_EQ(v.size(), 3u);

    shadow->Iterations(1);
    shadow->ShadowDistance({0, 0});
    // The spread is a percentage added per axis: x 10 x 2 = 20, y 20 x 1.5 = 30.
    shadow->ShadowSpread({100, 50});
    v = Triangle();
    shadow->ModifyMesh(v);
    EXPECT_FLOAT_EQ(v[1].position.x, 20.0f);
    EXPECT_FLOAT_EQ(v[2].position.y, 30.0f);
}

TEST_F(DropShadowTest, OpacityStaysInTheByteRangeInsteadOfWrapping) {
    shadow->Iterations(1);
    shadow->effectColor(engine::Color(0, 0, 0, 1));
    shadow->UseGraphicOpacity(false);
    struct Case {
        float curve;
        int alpha;
    };
    // Clamped, then truncated: 2 x 255 = 510 gives 255, 1.01 x 255 gives 257 and so 255 where a
    // byte would wrap to 1, and 127.5 gives 127.
    for (Case c : {Case{2.0f, 255}, Case{1.01f, 255}, Case{-0.5f, 0}, Case{0.5f, 127}}) {
        shadow->ShadowCurve({{0, c.curve}, {1, c.curve}});
        auto v = Triangle();
        shadow->ModifyMesh(v);
        EXPECT_EQ(v[0].color.A8(), c.alpha) << c.curve;
    }
    // With the graphic's opacity: 255 x 128 / 255.
    shadow->UseGraphicOpacity(true);
    // The clamp has to come before the graphic's opacity is applied. Otherwise 765 x 128 / 255 =
    // 384 would end at 255 instead of 128.
    shadow->ShadowCurve({{0, 3.0f}});
    auto v = Triangle(128.0f / 255.0f);
    shadow->ModifyMesh(v);
    EXPECT_EQ(v[0].color.A8(), 128);
}

} // namespace
