/*
 * Checks where layout groups put their children and how anchored rectangles follow their parent.
 * Most cases build a 600 x 400 parent with equal children, run the layout either at once through
 * LayoutRebuilder or by stepping a frame, and compare the children's boxes with hand-worked
 * numbers. Settings written to a group's public fields are set before that layout run.
 */
#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"

namespace {

using engine::TextAnchor;

struct LayoutGroupTest : UiFixture {
    engine::RectTransform* parent = nullptr;
    std::vector<engine::RectTransform*> kids;

    // Children are created in order, so kids[i] is also the i-th sibling that the group lays out.
    template <class Group> Group& Make(int count, glm::vec2 childSize) {
        parent = &Element("Row", {600, 400});
        auto& group = parent->GetGameObject().AddComponent<Group>();
        for (int i = 0; i < count; ++i)
            kids.push_back(&Element("Child", childSize, &parent->GetTransform()));
        return group;
    }
    // A child's rectangle in the parent's local units, from the parent's top left (x right, y down).
    glm::vec4 Box(int i) {
        const glm::vec2 ap = kids[i]->AnchoredPosition();
        const glm::vec2 s = kids[i]->Size();
        return {ap.x - 0.5f * s.x, -ap.y - 0.5f * s.y, s.x, s.y};
    }
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenWithPaddingAndSpacing) {
    auto& g = Make<engine::HorizontalLayoutGroup>(3, {100, 50});
    g.padding = {10, 20, 30, 40};
    g.spacing = 5;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    EXPECT_EQ(Box(0), glm::vec4(10, 30, 100, 50));
    // Left padding 10, plus width 100, plus spacing 5 gives 115, and another 105 gives 220 for the
    // next. The top comes from the third padding value, 30.
    EXPECT_EQ(Box(1), glm::vec4(115, 30, 100, 50));
    EXPECT_EQ(Box(2), glm::vec4(220, 30, 100, 50));
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockInTheFreeSpace) {
    // The two children and the gap form a block of 100 + 10 + 100 = 210 by 50. That leaves 390 x
    // 350 free: half of it goes before the block when centred, all of it at the lower right.
    const std::tuple<TextAnchor, float, float> cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (600 - 210) / 2.0f, (400 - 50) / 2.0f},
        {TextAnchor::LowerRight, 600 - 210, 400 - 50},
    };
    auto& g = Make<engine::HorizontalLayoutGroup>(2, {100, 50});
    g.spacing = 10;
    for (const auto& [anchor, x, y] : cases) {
        g.childAlignment = anchor;
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
        EXPECT_EQ(Box(0), glm::vec4(x, y, 100, 50)) << static_cast<int>(anchor);
        EXPECT_EQ(Box(1).x, x + 110);
    }
}

TEST_F(LayoutGroupTest, VerticalControlsAndExpandsChildSizes) {
    auto& g = Make<engine::VerticalLayoutGroup>(2, {100, 50});
    g.childControlWidth = g.childControlHeight = true;
    g.childForceExpandWidth = g.childForceExpandHeight = true;
    g.padding = {10, 10, 10, 10};
    g.spacing = 20;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    // The width is 600 - 2 * 10 = 580. The height left after padding and spacing is 400 - 20 - 20
    // = 360, so 180 each, and the second child starts at 10 + 180 + 20 = 210.
    EXPECT_EQ(Box(0), glm::vec4(10, 10, 580, 180));
    EXPECT_EQ(Box(1), glm::vec4(10, 210, 580, 180));
}

TEST_F(LayoutGroupTest, InactiveChildrenAreSkippedAndSwitchingOffKeepsPositions) {
    auto& g = Make<engine::HorizontalLayoutGroup>(3, {100, 50});
    kids[1]->GetGameObject().SetActive(false);
    h.Step();
    // With the middle child skipped, the third follows directly after the first, 100 wide.
    EXPECT_EQ(Box(2).x, 100);
    g.SetEnabled(false);
    kids[1]->GetGameObject().SetActive(true);
    kids[0]->SetAnchoredPosition({400, -100}); // moved by code while the group is off: it stays
    h.Step();
    // Had the group still been running, the child switched on again would have pushed this one to
    // 200.
    EXPECT_EQ(Box(2).x, 100);
    EXPECT_EQ(kids[0]->AnchoredPosition(), glm::vec2(400, -100));
}

TEST_F(LayoutGroupTest, ChildrenFollowTheParentsTopLeftWhenItResizes) {
    Make<engine::VerticalLayoutGroup>(1, {100, 50});
    h.Step();
    const auto before = kids[0]->GetWorldCorners();
    parent->SetSizeDelta({600, 600}); // grows 100 units up and down
    h.Step();
    const auto after = kids[0]->GetWorldCorners();
    EXPECT_NEAR(after[1].y - before[1].y, 100 * 0.5f, 1e-3f); // canvas scale 0.5
}

TEST_F(UiFixture, AnchorsStretchAndKeepTheAnchoredPosition) {
    auto& panel = Element("Panel", {400, 300});
    auto& bar = Element("Bar", {0, 40}, &panel.GetTransform());
    // Stretched across the full width and pinned to the top edge: the width is the parent's plus a
    // size delta of 0, while the height is the delta of 40 alone.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1.0f});
    bar.SetAnchoredPosition({0, -10});
    EXPECT_EQ(bar.Size(), glm::vec2(400, 40));
    panel.SetSizeDelta({800, 300});
    h.Step();
    EXPECT_EQ(bar.Size(), glm::vec2(800, 40));
    EXPECT_EQ(bar.AnchoredPosition(), glm::vec2(0, -10));
    // The canvas maps the 1080x1920 reference onto the 540x960 window: the panel is centred.
    const auto corners = panel.GetWorldCorners();
    // The panel is now 800 x 300 units, which is 400 x 150 pixels, so it reaches 200 pixels to the
    // side of the centre and 75 above it.
    EXPECT_NEAR(corners[0].x, 270 - 200, 1e-3f);
    EXPECT_NEAR(corners[2].y, 480 + 75, 1e-3f);
    EXPECT_TRUE(panel.ContainsWorldPoint({270, 480}));
    EXPECT_FALSE(panel.ContainsWorldPoint({10, 10}));
}

} // namespace
