/*
 * Checks that a screen point is cast through a tilted camera onto a world-space canvas and hits
 * only the graphic under it. The test builds its own scene, without the fixture's screen-space
 * canvas.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace {

TEST(WorldCanvasTest, GraphicRaycastThroughTheCamera) {
    engine::testing::Harness h;
    engine::Screen::SetSize(540, 960);
    auto& camGo = engine::GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& cam = camGo.AddComponent<engine::Camera>();
    camGo.GetTransform().SetPosition({0, 10, -6});
    camGo.GetTransform().SetEulerAngles({60, 0, 0});

    // A world-space canvas lying on the board, 4 x 2 units, facing up.
    auto& canvasGo = engine::GameObject::Create("WorldCanvas");
    auto& canvas = canvasGo.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.GetRectTransform().SetSizeDelta({400, 200});
    // At 0.01 world units per canvas unit, the 400 by 200 canvas measures 4 by 2 and the 100-unit
    // card 1 by 1. The card thus ends at x = 0.5, and the point at x = 1.5 is still on the canvas.
    canvasGo.GetTransform().SetLocalScale(glm::vec3(0.01f));
    canvasGo.GetTransform().SetEulerAngles({90, 0, 0});
    auto& button = engine::GameObject::Create("Card", &canvasGo.GetTransform());
    button.AddComponent<engine::Image>().SetRaycastTarget(true); // a card that stops the pointer
    button.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    h.Step();

    const glm::vec3 onCard = cam.WorldToScreenPoint({0, 0, 0});
    const glm::vec3 offCard = cam.WorldToScreenPoint({1.5f, 0, 0}); // on the canvas, beside the card
    std::vector<engine::RaycastResult> hits;
    canvas.Raycast({onCard.x, onCard.y}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &button);
    // Emptied so that the next check sees the second cast alone.
    hits.clear();
    canvas.Raycast({offCard.x, offCard.y}, hits);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI({onCard.x, onCard.y}));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI({offCard.x, offCard.y}));
}

} // namespace
