/*
 * Checks that injected pointer input reaches the right button or drag handler through the canvas.
 * Each case builds its elements with the fixture, queues input on the injector and then steps the
 * harness for as many frames as are pending; until those frames run, nothing has been delivered.
 * Results are read from counters that the listeners raise. The window is 540x960 at scale 0.5, so
 * a centred element lies around screen point (270, 480) and covers half its canvas size in pixels.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

struct ButtonTest : UiFixture {
    engine::testing::InputInjector input;

    // The listener keeps a reference to clicks, so the counter must outlive every click delivered
    // to the button. The Image gives the button a graphic to be hit and tinted.
    engine::Button& MakeButton(const char* name, glm::vec2 size, glm::vec2 pos, int& clicks,
                               engine::Transform* parent = nullptr) {
        auto& rt = Element(name, size, parent, pos);
        rt.GetGameObject().AddComponent<engine::Image>();
        auto& b = rt.GetGameObject().AddComponent<engine::Button>();
        b.OnClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Tap(glm::vec2 screen) {
        input.Tap(screen);
        h.Step(input.FramesPending());
    }
};

TEST_F(ButtonTest, ClickOnOverlappingButtonsReachesOnlyTheTopOne) {
    int bottom = 0, top = 0;
    MakeButton("Bottom", {400, 400}, {0, 0}, bottom);
    MakeButton("Top", {200, 200}, {0, 0}, top); // later sibling: drawn over
    Tap({270, 480});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
    // The top button reaches 200 * 0.5 / 2 = 50 pixels from the centre and the bottom one 100, so
    // 80 pixels to the right hits only the bottom one.
    Tap({270 + 80, 480}); // outside the top button, inside the bottom one
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(top, 1);
}

TEST_F(ButtonTest, CanvasGroupsBlockOrPassClicks) {
    int behind = 0, front = 0;
    MakeButton("Behind", {400, 400}, {0, 0}, behind);
    // The panel comes after Behind and is the parent of Front only, so the group's settings govern
    // Front and leave Behind alone.
    auto& panel = Element("Panel", {400, 400});
    auto& group = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    MakeButton("Front", {400, 400}, {0, 0}, front, &panel.GetTransform());

    group.SetInteractable(false); // front still catches the press, but does not react
    Tap({270, 480});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI({270, 480}));

    group.SetBlocksRaycasts(false); // now the pointer goes through to what lies behind
    Tap({270, 480});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(behind, 1);

    group.SetBlocksRaycasts(true);
    group.SetInteractable(true);
    Tap({270, 480});
    EXPECT_EQ(front, 1);
}

TEST_F(ButtonTest, ReleaseElsewhereOrNotInteractableDoesNotClick) {
    int clicks = 0;
    auto& b = MakeButton("B", {200, 200}, {0, 0}, clicks);
    // The button spans x 220 to 320 and y 430 to 530, so the release at (20, 20) falls outside it.
    input.Press({270, 480}).MoveTo({20, 20}).Release({20, 20});
    h.Step(input.FramesPending());
    EXPECT_EQ(clicks, 0);
    b.SetInteractable(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    // Made interactable again first, so that being inactive is the only reason left for the next
    // tap to do nothing.
    b.SetInteractable(true);
    b.GetGameObject().SetActive(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI({270, 480}));
}

TEST_F(ButtonTest, PressLookAndListenerKinds) {
    int clicks = 0, wired = 0;
    auto& b = MakeButton("B", {200, 200}, {0, 0}, clicks);
    b.OnClick().AddPersistentListener([&] { ++wired; });
    input.Press({270, 480});
    h.Step(input.FramesPending());
    EXPECT_TRUE(b.IsPressed());
    EXPECT_EQ(b.TargetGraphic()->Tint(), b.colors.pressed);
    input.Release();
    h.Step(input.FramesPending());
    EXPECT_EQ(b.TargetGraphic()->Tint(), b.colors.normal);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wired, 1);
    b.OnClick().RemoveAllListeners(); // takes the code's listeners, keeps the scene's
    // Invokes the click from code, with no pointer involved: wired goes from 1 to 2, while clicks
    // stays at 1 because its listener was removed.
    b.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wired, 2);
}

struct DragProbe : engine::Behaviour,
                   engine::IBeginDragHandler,
                   engine::IDragHandler,
                   engine::IEndDragHandler {
    int begins = 0, drags = 0, ends = 0;
    glm::vec2 last{0.0f};
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData& d) override {
        ++drags;
        last = d.position;
    }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

TEST_F(ButtonTest, DragEventsGoToTheDragHandler) {
    auto& rt = Element("Handle", {200, 200});
    rt.GetGameObject().AddComponent<engine::Image>();
    auto& probe = rt.GetGameObject().AddComponent<DragProbe>();
    input.Drag({270, 480}, {270, 580}, 5);
    h.Step(input.FramesPending());
    EXPECT_EQ(probe.begins, 1);
    // A lower bound, so the case does not depend on exactly how many of the moves are reported as
    // drags.
    EXPECT_GE(probe.drags, 4);
    EXPECT_EQ(probe.ends, 1);
    EXPECT_EQ(probe.last, glm::vec2(270, 580));
}

TEST_F(ButtonTest, ThrowingListenerIsLoggedAndOthersStillRun) {
    int clicks = 0;
    auto& b = MakeButton("B", {200, 200}, {0, 0}, clicks);
    b.OnClick().AddListener([] { throw std::runtime_error("listener broke"); });
    // Added after the throwing listener, so a count of 2 needs the calls to go on past the
    // exception.
    b.OnClick().AddListener([&] { ++clicks; });
    Tap({270, 480});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(h.Logs().Contains("listener broke"));
}

} // namespace
