/*
 * Tests how the orthographic camera maps between world and screen, and whether painted frames
 * agree with that mapping. The fixture sets up the screen and a tilted camera. Drawing tests then
 * place shapes, step the harness so that a new frame is built, paint that frame to a surface and
 * read its centre pixel. The mesh and material tests do without a camera and check the data that
 * drawing relies on.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDrawer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::GameObject;

// The harness is a member, so it exists before SetUp creates the first object and lasts until the
// test is over. The camera pointer is null until SetUp has run.
struct CameraFixture : ::testing::Test {
    engine::testing::Harness h;
    Camera* camera = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        GameObject& go = GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        camera = &go.AddComponent<Camera>();
        camera->SetOrthographicSize(6.0f);
        // A position off the origin and a turn about two axes make the round trip depend on the
        // whole view transform. Tests that want easy numbers set a plain pose instead.
        go.GetTransform().SetPosition({1.0f, 12.0f, -7.0f});
        go.GetTransform().SetEulerAngles({55.0f, 10.0f, 0.0f});
    }
};

TEST_F(CameraFixture, WorldAndScreenPointsRoundTrip) {
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, 0.3f, -1.0f}, {-3, 4, 5}, {0.01f, -2, 8}};
    for (const auto& p : points) {
        // The result carries depth in z beside the pixel position. Without it the way back could
        // not tell apart the points that lie along one ray.
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        const glm::vec3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
    // The camera's own position lies at the centre of the screen, at depth 0.
    const glm::vec3 centre = camera->WorldToScreenPoint(camera->GetTransform().Position());
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
}

TEST_F(CameraFixture, ScreenYGrowsUpwardsAndOrthographicSizeIsHalfTheHeight) {
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->GetTransform().SetEulerAngles({0, 0, 0});
    // With no rotation, a height of 6 lies one orthographic size above the centre: 480 + 6 * (480
    // / 6) = 960, the top edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 6, 0}).y, 960.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -6, 0}).y, 0.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({3.375f, 0, 0}).x, 540.0f, 1e-3f); // half width = 6 * 540/960
}

TEST_F(CameraFixture, RayFromScreenCentreHitsWhatIsDrawnThere) {
    GameObject& tile = GameObject::Create("Tile");
    auto& renderer = tile.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::HexPrism(0.5f, 0.3f));
    renderer.SetSharedMaterial(engine::Material::Create("Red", engine::Color::Red()));
    // Put the tile where the centre ray meets the ground plane.
    const engine::Ray ray = camera->ScreenPointToRay({270.0f, 480.0f});
    // Solves origin.y + t * direction.y = 0. The camera is tilted by 55 degrees, so direction.y is
    // not zero and the division holds.
    const float t = -ray.origin.y / ray.direction.y;
    tile.GetTransform().SetPosition(ray.GetPoint(t) - glm::vec3(0, 0.3f, 0));

    float distance = 0.0f;
    ASSERT_TRUE(renderer.Raycast(ray, distance));
    EXPECT_GT(distance, 0.0f);
    // A ray through a corner of the screen misses it.
    EXPECT_FALSE(renderer.Raycast(camera->ScreenPointToRay({5.0f, 5.0f}), distance));

    h.Step();
    SDL_Surface* frame = engine::SdlDrawer::RenderToSurface(engine::RenderSystem::LastFrame(), 540, 960);
    // An assertion, not an expectation, because the surface is dereferenced next.
    ASSERT_NE(frame, nullptr);
    // Screen y grows upwards while surface rows grow downwards, so the row is the height minus the
    // screen y. At the centre both happen to be 480.
    const SDL_Color px = engine::SdlDrawer::PixelAt(*frame, 270, 960 - 480);
    EXPECT_GT(px.r, 150); // red, shaded
    EXPECT_LT(px.g, 30);
    EXPECT_LT(px.b, 30);
    // The caller owns the painted surface and has to free it.
    SDL_FreeSurface(frame);
}

TEST_F(CameraFixture, NearerTrianglesArePaintedOverFartherOnes) {
    auto make = [](const char* name, glm::vec3 pos, engine::Color c) {
        GameObject& go = GameObject::Create(name);
        auto& r = go.AddComponent<engine::MeshRenderer>();
        r.SetMesh(engine::Mesh::Box());
        r.SetSharedMaterial(engine::Material::Create(name, c));
        go.GetTransform().SetPosition(pos);
    };
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->GetTransform().SetEulerAngles({0, 0, 0});
    // The near box is made first, so only depth sorting can put it in front.
    make("Near", {0, 0, 0}, engine::Color::Green());
    // Seen from z = -10 along +z, the boxes are centred at depths 10 and 13 on the same axis, so
    // both cover the centre pixel.
    make("Far", {0, 0, 3}, engine::Color::Blue());
    h.Step();
    SDL_Surface* frame = engine::SdlDrawer::RenderToSurface(engine::RenderSystem::LastFrame(), 540, 960);
    SDL_Color px = engine::SdlDrawer::PixelAt(*frame, 270, 480);
    EXPECT_GT(px.g, 100);
    EXPECT_LT(px.b, 30);
    SDL_FreeSurface(frame);
}

TEST(MeshTest, ShapesAreClosedWithOutwardNormals) {
    const std::shared_ptr<const engine::Mesh> meshes[] = {engine::Mesh::HexPrism(), engine::Mesh::HexPlate(),
                                                          engine::Mesh::Box(), engine::Mesh::Sphere()};
    for (const auto& m : meshes) {
        // The middle of the bounds lies inside each of these convex shapes. The vector from there
        // to a triangle's centroid therefore points outwards, and a normal turned inwards gives a
        // negative dot product.
        const glm::vec3 centre = (m->BoundsMin() + m->BoundsMax()) * 0.5f;
        for (const auto& t : m->triangles) {
            const glm::vec3 c = (m->vertices[t.a] + m->vertices[t.b] + m->vertices[t.c]) / 3.0f;
            EXPECT_GT(glm::dot(t.normal, c - centre), 0.0f);
        }
    }
    // Two caps of six triangles and six sides of two make 24.
    EXPECT_EQ(engine::Mesh::HexPrism()->triangles.size(), 24u);
    EXPECT_EQ(engine::Mesh::HexPrism()->submeshCount, 3);
    // Pointed along z: a corner at +z, flat sides facing x.
    EXPECT_NEAR(engine::Mesh::HexPrism(0.5f)->BoundsMax().z, 0.5f, 1e-5f);
    // With corners 0.5 from the axis, the flat sides lie at 0.5 * 0.866, about 0.433.
    EXPECT_NEAR(engine::Mesh::HexPrism(0.5f)->BoundsMax().x, 0.5f * std::sqrt(3.0f) / 2.0f, 1e-5f);
}

TEST(MaterialTest, OwnCopyLeavesSharedMaterialAlone) {
    engine::testing::Harness h;
    auto shared = engine::Material::Create("Tile", engine::Color::Red());
    auto& a = GameObject::Create("A").AddComponent<engine::MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<engine::MeshRenderer>();
    a.SetSharedMaterials({shared, shared});
    b.SetSharedMaterial(shared);
    // Asking for the material gives slot 0 of this renderer its own copy, so the new colour
    // reaches neither b nor the shared material.
    a.GetMaterial().SetColor(engine::Color::Blue());
    EXPECT_EQ(shared->GetColor(), engine::Color::Red());
    EXPECT_EQ(b.MaterialForSlot(0)->GetColor(), engine::Color::Red());
    EXPECT_EQ(a.MaterialForSlot(0)->GetColor(), engine::Color::Blue());
    EXPECT_EQ(a.MaterialForSlot(1), shared.get()); // other slots stay shared until asked for
    EXPECT_EQ(a.MaterialForSlot(7), shared.get()); // sub-meshes past the list take the last slot
}

} // namespace

TEST_F(CameraFixture, SaturationIsAppliedWhenTheFrameIsPainted) {
    GameObject& tile = GameObject::Create("Tile");
    auto& renderer = tile.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::HexPrism());
    renderer.SetSharedMaterial(engine::Material::Create("Red", engine::Color::Red()));
    const engine::Ray ray = camera->ScreenPointToRay({270.0f, 480.0f});
    tile.GetTransform().SetPosition(ray.GetPoint(-ray.origin.y / ray.direction.y) - glm::vec3(0, 0.3f, 0));
    // Steps before painting so that the frame reflects the camera's current settings. The pixel is
    // held by value, which lets the surface be freed before returning.
    auto centre = [&] {
        h.Step();
        SDL_Surface* frame = engine::SdlDrawer::RenderToSurface(engine::RenderSystem::LastFrame(), 540, 960);
        const SDL_Color px = engine::SdlDrawer::PixelAt(*frame, 270, 960 - 480);
        SDL_FreeSurface(frame);
        return px;
    };
    const SDL_Color vivid = centre();
    EXPECT_GT(vivid.r, 150);
    camera->SetSaturation(-100.0f); // grey
    const SDL_Color grey = centre();
    EXPECT_NEAR(grey.r, grey.g, 1);
    EXPECT_NEAR(grey.g, grey.b, 1);
    // Grey mixes the strong red with green and blue near zero, so it comes out darker than the red
    // channel was.
    EXPECT_LT(grey.r, vivid.r);
    camera->SetSaturation(-250.0f);
    // The setter clamps, so -250 reads back as exactly -100.
    EXPECT_EQ(camera->Saturation(), -100.0f);
}
