/*
 * Checks that the refresher component makes a layout group place its children within one frame,
 * where no canvas would trigger the layout.
 */
#include "game/framework/ui/layout/LayoutGroupAutoUpdate.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutGroupAutoUpdate, LaysOutItsRectangleAtTheEndOfTheFirstFrame) {
    engine::testing::Harness h;
    auto& row = engine::GameObject::Create("Row");
    row.AddComponent<engine::RectTransform>().SetSizeDelta({300, 100});
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.spacing = 10;
    engine::RectTransform* second = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto& child = engine::GameObject::Create("Child", &row.GetTransform());
        // Overwritten on each pass, so it ends up at the last child, the one that has to make room
        // for the first child and the spacing.
        second = &child.AddComponent<engine::RectTransform>();
        second->SetSizeDelta({50, 50});
    }
    // Not under a canvas, so the frame's own layout pass never reaches it: only the refresher does.
    row.AddComponent<Zanto::LayoutGroupAutoUpdate>();
    // Read after the refresher is added: the test also fails if the children were already placed
    // at that point and do not move in the frame.
    const glm::vec2 before = second->AnchoredPosition();
    h.Step();
    EXPECT_NE(second->AnchoredPosition(), before);
}

} // namespace
