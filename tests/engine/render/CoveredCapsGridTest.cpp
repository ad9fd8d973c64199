// The prisms standing flush on one another are found through a grid of their feet. Whatever the grid, the
// caps left out must be exactly those a check of every pair of prisms finds, also for stacks that straddle
// the grid's cells.

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;

glm::vec3 Place(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// Every corner of `upper`'s bottom ring is within 1e-3 of the matching corner of `lower`'s top ring.
bool StandsOn(const MeshRenderer& upper, const MeshRenderer& lower) {
    const engine::Mesh& u = *upper.GetMesh();
    const engine::Mesh& l = *lower.GetMesh();
    if (u.capCorners != l.capCorners) return false;
    const glm::mat4 mu = upper.GetTransform().LocalToWorldMatrix(),
                    ml = lower.GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < u.capCorners; ++i) {
        const glm::vec3 d = glm::abs(Place(mu, u.vertices[static_cast<size_t>(u.capCorners + i)]) -
                                     Place(ml, l.vertices[static_cast<size_t>(i)]));
        if (d.x > 1e-3f || d.y > 1e-3f || d.z > 1e-3f) return false;
    }
    return true;
}

struct CoveredCapsGridTest : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<const engine::Mesh> prism = engine::Mesh::HexPrism(0.45f, 0.2f);
    std::vector<MeshRenderer*> tiles;

    void SetUp() override {
        engine::Screen::SetSize(270, 480);
        GameObject& camGo = GameObject::Create("Main Camera");
        camGo.AddComponent<engine::Camera>().SetOrthographicSize(6.0f);
        camGo.GetTransform().SetPosition({2.0f, 10.0f, -5.0f});
        camGo.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    }
    MeshRenderer& Tile(const glm::vec3& at, float yaw = 0.0f) {
        GameObject& go = GameObject::Create("Tile");
        go.GetTransform().SetPosition(at);
        go.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        auto& r = go.AddComponent<MeshRenderer>();
        r.SetMesh(prism);
        r.SetSharedMaterial(engine::Material::Create("Tile", Color::Green()));
        tiles.push_back(&r);
        return r;
    }
};

TEST_F(CoveredCapsGridTest, FindsWhatACheckOfEveryPairFinds) {
    std::mt19937 random(3);
    auto jitter = [&](float most) { return (static_cast<float>(random() % 2001) / 1000.0f - 1.0f) * most; };
    // Stacks of up to six near the grid's cell edges (multiples of 0.05 along every axis); each tile is a
    // little off, within the tolerance (0.4e-3) or clearly beyond it (3e-3), now and then turned or missing.
    for (int stack = 0; stack < 40; ++stack) {
        const float x = 0.05f * static_cast<float>(stack % 8) * 9.0f + (stack % 3 == 0 ? 0.0001f : -0.0001f);
        const float z = 0.05f * static_cast<float>(stack / 8) * 9.0f + (stack % 2 ? 0.0002f : -0.0002f);
        float y = (stack % 4 == 0) ? 0.05f : 0.0f;
        for (int i = 0; i < 6; ++i) {
            const int kind = static_cast<int>(random() % 10);
            const float off = kind == 0 ? 3e-3f : 0.4e-3f;
            if (kind != 1)
                Tile({x + jitter(off), y + jitter(0.4e-3f), z + jitter(off)}, kind == 2 ? 60.0f : 0.0f);
            y += 0.2f;
        }
    }
    h.Step(1);
    int covered = 0;
    for (MeshRenderer* lower : tiles) {
        bool top = false, bottom = false;
        for (MeshRenderer* other : tiles) {
            if (other == lower) continue;
            top = top || StandsOn(*other, *lower);
            bottom = bottom || StandsOn(*lower, *other);
        }
        EXPECT_EQ(lower->TopCovered(), top) << lower->GetTransform().Position().x;
        EXPECT_EQ(lower->BottomCovered(), bottom) << lower->GetTransform().Position().x;
        covered += top;
    }
    EXPECT_GT(covered, 60); // most stacks stand flush
}

TEST_F(CoveredCapsGridTest, OfTwoTilesInOnePlaceOnlyOneStandsOnTheTileBelow) {
    MeshRenderer& lower = Tile({0.0f, 0.0f, 0.0f});
    MeshRenderer& first = Tile({0.0f, 0.2f, 0.0f});
    MeshRenderer& second = Tile({0.0f, 0.2f, 0.0f});
    h.Step(1);
    EXPECT_TRUE(lower.TopCovered());
    // The first along x, and among equals the first added, is the one standing on it.
    EXPECT_TRUE(first.BottomCovered());
    EXPECT_FALSE(second.BottomCovered());
}

TEST_F(CoveredCapsGridTest, ATilePlacedNowhereCoversNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    MeshRenderer& lower = Tile({0.0f, 0.0f, 0.0f});
    MeshRenderer& upper = Tile({0.0f, 0.2f, 0.0f});
    MeshRenderer& lost = Tile({nan, 0.2f, 0.0f});
    MeshRenderer& far = Tile({inf, 0.2f, -inf});
    MeshRenderer& huge = Tile({3e38f, 0.0f, 0.0f});
    Tile({3e38f, 0.2f, 0.0f});
    h.Step(1);
    EXPECT_TRUE(lower.TopCovered());
    EXPECT_TRUE(upper.BottomCovered());
    EXPECT_FALSE(lost.TopCovered() || lost.BottomCovered());
    EXPECT_FALSE(far.TopCovered() || far.BottomCovered());
    EXPECT_TRUE(huge.TopCovered()); // far out, yet flush
}

} // namespace
