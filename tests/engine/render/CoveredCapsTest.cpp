// Caps inside a stack are left out of the frame, and only those: the picture stays the same.

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDrawer.h"
#include "engine/platform/SoftwareRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSystem;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct CoveredCapsTest : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<const engine::Mesh> prism = engine::Mesh::HexPrism(0.45f, 0.2f);

    void SetUp() override {
        engine::Screen::SetSize(270, 480);
        GameObject& camGo = GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        camGo.AddComponent<engine::Camera>().SetOrthographicSize(2.0f);
        camGo.GetTransform().SetPosition({0.0f, 10.0f, -5.0f});
        camGo.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    }
    void TearDown() override { RenderSystem::SetHideCoveredCaps(true); }

    engine::MeshRenderer& Tile(const glm::vec3& at, const Color& color,
                               std::shared_ptr<const engine::Mesh> mesh = nullptr) {
        GameObject& go = GameObject::Create("Tile");
        go.GetTransform().SetPosition(at);
        auto& r = go.AddComponent<engine::MeshRenderer>();
        r.SetMesh(mesh ? mesh : prism);
        r.SetSharedMaterial(engine::Material::Create("Tile", color));
        return r;
    }
    int Triangles(bool hide) {
        RenderSystem::SetHideCoveredCaps(hide);
        h.Step(1);
        return RenderSystem::LastFrame().TriangleCount();
    }
};

TEST_F(CoveredCapsTest, AStackDropsTheCapsInsideItAndLooksTheSame) {
    const Color colors[] = {Color::Red(), Color::Green(), Color::Blue(), Color::Yellow()};
    std::vector<engine::MeshRenderer*> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(&Tile({0.0f, 0.2f * static_cast<float>(i), 0.0f}, colors[i]));
    const int all = Triangles(false);
    SurfacePtr full(engine::SoftwareRasterizer::RenderToSurface(RenderSystem::LastFrame(), 270, 480));
    const int culled = Triangles(true);
    SurfacePtr fast(engine::SoftwareRasterizer::RenderToSurface(RenderSystem::LastFrame(), 270, 480));
    // Three covered tops of six triangles each (the bottoms face away from this camera anyway).
    EXPECT_EQ(all - culled, 3 * 6);
    EXPECT_TRUE(tiles[0]->TopCovered() && !tiles[0]->BottomCovered());
    EXPECT_TRUE(tiles[1]->TopCovered() && tiles[1]->BottomCovered());
    EXPECT_TRUE(!tiles[3]->TopCovered() && tiles[3]->BottomCovered());
    ASSERT_TRUE(full && fast);
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 270; ++x) {
            const SDL_Color a = engine::SdlDrawer::PixelAt(*full, x, y),
                            b = engine::SdlDrawer::PixelAt(*fast, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6) ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(CoveredCapsTest, CapsThatCanShowAreKept) {
    Tile({0.0f, 0.0f, 0.0f}, Color::Red());
    const int one = Triangles(true);
    // Cases where the lower tile's top stays in the frame.
    struct Case {
        const char* what;
        glm::vec3 at;
        Color color;
        std::shared_ptr<const engine::Mesh> mesh;
    };
    const Case cases[] = {
        {"a see-through tile on it", {0.0f, 0.2f, 0.0f}, Color{0.0f, 1.0f, 0.0f, 0.5f}, nullptr},
        {"a tile shifted sideways", {0.1f, 0.2f, 0.0f}, Color::Green(), nullptr},
        {"a tile floating above it", {0.0f, 0.25f, 0.0f}, Color::Green(), nullptr},
        {"a narrower tile on it", {0.0f, 0.2f, 0.0f}, Color::Green(), engine::Mesh::HexPrism(0.3f, 0.2f)},
    };
    for (const Case& c : cases) {
        engine::MeshRenderer& upper = Tile(c.at, c.color, c.mesh);
        const int two = Triangles(true);
        EXPECT_EQ(two, Triangles(false)) << c.what;
        EXPECT_GT(two, one) << c.what;
        engine::Destroy(upper.GetGameObject());
        h.Step(1);
    }
    // A disabled upper tile hides nothing either.
    engine::MeshRenderer& upper = Tile({0.0f, 0.2f, 0.0f}, Color::Green());
    upper.SetEnabled(false);
    EXPECT_EQ(Triangles(true), one);
}

// Each face of a prism reaches the frame with its two halves next to each other, laid out (a, b, c), (a, c,
// d) in one colour, so the rasteriser can paint them as one shape: with the tiles in a row and apart, every
// triangle drawn has its partner.
TEST_F(CoveredCapsTest, TheHalvesOfEachFaceStayTogether) {
    for (int i = 0; i < 4; ++i)
        Tile({-1.5f + static_cast<float>(i), 0.0f, 0.3f * static_cast<float>(i)},
             Color::FromBytes(200, 90, 40));
    h.Step(1);
    const engine::DrawList& frame = RenderSystem::LastFrame();
    const auto& v = frame.Vertices();
    const auto same = [](const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; };
    int paired = 0;
    for (size_t t = 0; t + 5 < v.size(); t += 3) {
        if (same(v[t].position, v[t + 3].position) && same(v[t + 2].position, v[t + 4].position) &&
            v[t].color.r == v[t + 3].color.r && v[t].color.g == v[t + 3].color.g) {
            paired += 2;
            t += 3;
        }
    }
    ASSERT_GT(frame.TriangleCount(), 0);
    EXPECT_EQ(paired, frame.TriangleCount());
}

} // namespace
