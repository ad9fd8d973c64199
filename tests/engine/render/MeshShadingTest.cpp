// Renderers drawing one mesh the same way in a pass share its lit faces and turned vertices. Sharing must
// never leak: each renderer gives exactly the triangles it gives when drawn alone, whatever was drawn before
// it in the pass.

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <vector>

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::RenderQueue;
using engine::RenderSystem;

// A triangle as bits: three positions and colours.
using Triangle = std::array<uint32_t, 9>;

// The helpers reduce a drawn pass to a sorted list of bit patterns, so that drawing renderers
// together and drawing them alone can be compared for exact equality.
struct MeshShadingTest : ::testing::Test {
    engine::testing::Harness h;
    Camera* camera = nullptr;
    std::shared_ptr<const engine::Mesh> prism = engine::Mesh::HexPrism(0.45f, 0.12f);

    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        GameObject& go = GameObject::Create("Camera");
        camera = &go.AddComponent<Camera>();
        camera->SetOrthographicSize(4.0f);
        go.GetTransform().SetPosition({0.0f, 8.0f, -5.0f});
        go.GetTransform().SetEulerAngles({55.0f, 10.0f, 0.0f});
    }
    // The light is global and one test changes it. Restoring it here also covers a test that an
    // assertion ended early.
    void TearDown() override { RenderSystem::SetLight({0.35f, -1.0f, 0.55f}, 0.6f, 0.45f); }

    MeshRenderer& Renderer(std::shared_ptr<const engine::Mesh> mesh, const glm::vec3& at,
                           const Color& color) {
        GameObject& go = GameObject::Create("Shape");
        go.GetTransform().SetPosition(at);
        auto& r = go.AddComponent<MeshRenderer>();
        r.SetMesh(std::move(mesh));
        r.SetSharedMaterial(engine::Material::Create("Shape", color));
        return r;
    }
    // The triangles of `renderers` drawn in one pass, in any order (as a sorted list).
    std::vector<Triangle> Draw(const std::vector<MeshRenderer*>& renderers,
                               const std::function<void(size_t)>& between = nullptr, bool begin = true) {
        // A new queue for each call keeps triangles of one pass out of the next.
        RenderQueue queue;
        if (begin)
            queue.Begin(*camera);
        else
            queue.Clear(); // no view prepared: each renderer works out the camera itself
        for (size_t i = 0; i < renderers.size(); ++i) {
            // Runs just before renderer i emits, so a hook that acts at i == 1 changes the scene
            // after the first renderer and before the second.
            if (between) between(i);
            renderers[i]->Emit(*camera, queue);
        }
        engine::DrawList list;
        list.Clear(Color::Black());
        queue.SortAndEmit(list);
        std::vector<Triangle> out;
        const auto& v = list.Vertices();
        for (size_t t = 0; t + 2 < v.size(); t += 3) {
            Triangle tri{};
            for (size_t k = 0; k < 3; ++k) {
                // Bits are compared instead of floats so that even a difference in the last digit
                // counts. They also sort as plain integers.
                tri[3 * k] = std::bit_cast<uint32_t>(v[t + k].position.x);
                tri[3 * k + 1] = std::bit_cast<uint32_t>(v[t + k].position.y);
                tri[3 * k + 2] = std::bit_cast<uint32_t>(v[t + k].color);
            }
            out.push_back(tri);
        }
        // The order in the draw list depends on what else was queued, so it is removed here.
        // Duplicates stay, which means a triangle emitted twice still breaks equality.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Builds what a shared pass must give from two lone results. Two sorted lists laid end to end are
// not sorted, hence the second sort.
std::vector<Triangle> Joined(std::vector<Triangle> a, const std::vector<Triangle>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

TEST_F(MeshShadingTest, EachRendererGivesTheTrianglesItGivesAlone) {
    // Stays in place through all the cases, as the renderer whose shading the second one might
    // wrongly take over.
    MeshRenderer& first = Renderer(prism, {0.0f, 0.0f, 0.0f}, Color::FromBytes(230, 80, 80));
    struct Case {
        const char* what;
        std::function<void(engine::Transform&)> place;
        std::shared_ptr<const engine::Mesh> mesh;
    };
    const Case cases[] = {
        {"moved only (shares everything)",
         [](engine::Transform& t) {
             t.SetPosition({1.0f, 0.12f, 0.5f});
         },
         nullptr},
        {"turned",
         [](engine::Transform& t) {
             t.SetEulerAngles({0.0f, 30.0f, 0.0f});
         },
         nullptr},
        {"tipped over",
         [](engine::Transform& t) {
             t.SetEulerAngles({180.0f, 0.0f, 0.0f});
         },
         nullptr},
        {"stretched",
         [](engine::Transform& t) {
             // Uneven scaling changes the angles of the slanted sides, so their normals cannot
             // simply be turned along with the shape.
             t.SetLocalScale({2.0f, 0.5f, 1.0f});
         },
         nullptr},
        {"mirrored",
         [](engine::Transform& t) {
             // A negative scale on one axis reverses the winding of the triangles, which matters
             // when front and back are told apart.
             t.SetLocalScale({-1.0f, 1.0f, 1.0f});
         },
         nullptr},
        {"flattened to nothing",
         [](engine::Transform& t) {
             // A scale of 0 makes the matrix singular, so there is no inverse to derive normals
             // from.
             t.SetLocalScale({1.0f, 0.0f, 1.0f});
         },
         nullptr},
        {"another mesh",
         [](engine::Transform& t) {
             t.SetPosition({-1.0f, 0.0f, 0.0f});
         },
         engine::Mesh::HexPlate(0.5f, 0.1f)},
        {"a quad seen from behind",
         [](engine::Transform& t) {
             t.SetEulerAngles({0.0f, 180.0f, 0.0f});
         },
         engine::Mesh::Quad()},
    };
    for (const Case& c : cases) {
        MeshRenderer& second =
            Renderer(c.mesh ? c.mesh : prism, {0.5f, 0.0f, 0.0f}, Color::FromBytes(80, 140, 230));
        c.place(second.GetTransform());
        const auto alone1 = Draw({&first}), alone2 = Draw({&second});
        // Two empty results would compare equal and prove nothing, so the cases on the common
        // prism must draw something. Cases with their own mesh are let off, since a quad from
        // behind may show no face.
        ASSERT_FALSE(alone2.empty() && c.mesh == nullptr) << c.what;
        // Both orders are drawn because shading kept from the earlier renderer could leak into the
        // later one, whichever that is. The third pass repeats this without a prepared view.
        EXPECT_EQ(Draw({&first, &second}), Joined(alone1, alone2)) << c.what;
        EXPECT_EQ(Draw({&second, &first}), Joined(alone1, alone2)) << c.what;
        EXPECT_EQ(Draw({&first, &second}, nullptr, false), Joined(alone1, alone2)) << c.what << ", no view";
        engine::DestroyImmediate(second.GetGameObject());
    }
}

TEST_F(MeshShadingTest, ALightOrCameraChangeWithinAPassIsSeen) {
    MeshRenderer& a = Renderer(prism, {0.0f, 0.0f, 0.0f}, Color::FromBytes(230, 80, 80));
    MeshRenderer& b = Renderer(prism, {1.0f, 0.0f, 0.0f}, Color::FromBytes(230, 80, 80));
    // Drawn under the starting light and camera, this is the expected share of a in both halves of
    // the test.
    const auto aBefore = Draw({&a});
    // Only the direction changes: the light's strength alone must not decide what is shared.
    RenderSystem::SetLight({-0.5f, -1.0f, 0.1f}, 0.6f, 0.45f);
    const auto bAfter = Draw({&b});
    RenderSystem::SetLight({0.35f, -1.0f, 0.55f}, 0.6f, 0.45f);
    const auto lightBetween = [](size_t i) {
        if (i == 1) RenderSystem::SetLight({-0.5f, -1.0f, 0.1f}, 0.6f, 0.45f);
    };
    // The list matches only if a keeps the old light and b takes the new one. Faces lit for a and
    // reused for b would differ in colour.
    EXPECT_EQ(Draw({&a, &b}, lightBetween, false), Joined(aBefore, bAfter));
    // The hook left the light changed, and the camera half below compares with aBefore again.
    RenderSystem::SetLight({0.35f, -1.0f, 0.55f}, 0.6f, 0.45f);

    // A camera turned between two renderers, with no view prepared for the pass.
    const auto turnBetween = [&](size_t i) {
        if (i == 1) camera->GetTransform().SetEulerAngles({40.0f, -20.0f, 0.0f});
    };
    const auto both = Draw({&a, &b}, turnBetween, false);
    // The hook also leaves the camera turned, so b is drawn alone under the very view it had in
    // the pass. This has to happen before the camera is turned back.
    const auto bTurned = Draw({&b});
    camera->GetTransform().SetEulerAngles({55.0f, 10.0f, 0.0f});
    EXPECT_EQ(both, Joined(aBefore, bTurned));
}

} // namespace
