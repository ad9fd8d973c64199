// Frames nobody paints: the drawing stage skips the work whose only use is the picture, and keeps the rest.

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::RenderSystem;

// Three prisms, each 0.2 high, stand flush at heights 0, 0.2 and 0.4. The fixture adds no camera,
// so a test can step frames before one exists.
struct FramesWantedTest : ::testing::Test {
    engine::testing::Harness h;
    std::vector<engine::MeshRenderer*> stack;

    void SetUp() override {
        engine::Screen::SetSize(270, 480);
        engine::EventSystem::EnsureInstalled();
        const auto prism = engine::Mesh::HexPrism(0.45f, 0.2f);
        for (int i = 0; i < 3; ++i) {
            GameObject& go = GameObject::Create("Tile");
            go.GetTransform().SetPosition({0.0f, 0.2f * static_cast<float>(i), 0.0f});
            auto& r = go.AddComponent<engine::MeshRenderer>();
            r.SetMesh(prism);
            r.SetSharedMaterial(engine::Material::Create("Tile", engine::Color::Red()));
            stack.push_back(&r);
        }
    }
    // The flag is static, so it is put back here even when an assertion ends the test early;
    // otherwise later tests would get empty frames.
    void TearDown() override { RenderSystem::SetFramesWanted(true); }

    void AddCamera() {
        GameObject& camGo = GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        camGo.AddComponent<engine::Camera>().SetOrthographicSize(2.0f);
        camGo.GetTransform().SetPosition({0.0f, 10.0f, -5.0f});
        camGo.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    }
};

// The order of the phases matters: both checks for uncovered caps come before the first painted
// frame, since that frame sets the flags they expect to be clear.
TEST_F(FramesWantedTest, CapsInsideAStackAreWorkedOutOnlyForACameraThatDrawsThem) {
    h.Step(2);
    EXPECT_FALSE(stack[0]->TopCovered()) << "no camera: nothing asks for the caps";
    AddCamera();
    RenderSystem::SetFramesWanted(false);
    h.Step();
    EXPECT_FALSE(stack[0]->TopCovered()) << "a camera, but nobody paints its frame";
    EXPECT_EQ(RenderSystem::LastFrame().TriangleCount(), 0);
    RenderSystem::SetFramesWanted(true);
    h.Step();
    EXPECT_TRUE(stack[0]->TopCovered() && stack[1]->TopCovered() && stack[1]->BottomCovered());
    // Nothing stands on the last tile, so its top stays uncovered while its bottom is hidden by
    // the middle one.
    EXPECT_TRUE(!stack[2]->TopCovered() && stack[2]->BottomCovered());
    EXPECT_GT(RenderSystem::LastFrame().TriangleCount(), 0);
}

TEST_F(FramesWantedTest, UnpaintedFramesStillLayOutTheInterface) {
    AddCamera();
    auto& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    auto& row = GameObject::Create("Row", &canvasGo.GetTransform());
    // At 600 wide the row holds both children with either gap: 100 + 10 + 100 = 210 at first, 240
    // later.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({600, 200});
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.spacing = 10;
    std::vector<engine::RectTransform*> kids;
    for (int i = 0; i < 2; ++i) {
        auto& kid = GameObject::Create("Kid", &row.GetTransform());
        kids.push_back(&kid.AddComponent<engine::RectTransform>());
        kids.back()->SetSizeDelta({100, 50});
        kid.AddComponent<engine::Image>();
    }
    h.Step();
    // Kept from a painted frame, to compare with the count once painting resumes.
    const int painted = RenderSystem::LastFrame().TriangleCount();
    const glm::vec2 before = kids[1]->AnchoredPosition();

    RenderSystem::SetFramesWanted(false);
    // Changed only after painting is off, so a new position can come only from layout done in an
    // unpainted frame.
    group.spacing = 40;
    h.Step();
    EXPECT_EQ(RenderSystem::LastFrame().TriangleCount(), 0);
    // The second child sits one child width and one gap after the first, so widening the gap from
    // 10 to 40 moves it by the full 30.
    EXPECT_FLOAT_EQ(kids[1]->AnchoredPosition().x, before.x + 30.0f);

    RenderSystem::SetFramesWanted(true);
    h.Step();
    // The wider gap moves an image but adds or removes no triangles, so the count must return to
    // exactly what it was.
    EXPECT_EQ(RenderSystem::LastFrame().TriangleCount(), painted);
}

} // namespace
