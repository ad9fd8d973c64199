// The whole board is seen at every window size: each cell's drawn plate lies in the free area between the
// in-level screen's top panel and its bottom bars, and the board fills that area in one direction.

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "tests/game/level/LevelSceneKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace Zanto::Vantor {
namespace {

struct Case {
    int width, height, level; // shown level number
    friend void PrintTo(const Case& c, std::ostream* out) {
        *out << c.width << "x" << c.height << " level " << c.level;
    }
};

class CameraFit : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { engine::Screen::SetSize(GetParam().width, GetParam().height); }
    void TearDown() override { engine::Screen::SetSize(540, 960); }

public:
    // The lowest (or highest) edge of a named rectangle of the in-level screen, in window pixels.
    static float Edge(const char* name, bool top) {
        engine::Transform* found = levelkit::Screen().GetTransform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        if (!found || !found->GetGameObject().ActiveInHierarchy()) return top ? 0.0f : 1e9f;
        float low = 1e9f, high = -1e9f;
        for (const glm::vec3& c : found->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners()) {
            low = std::min(low, c.y);
            high = std::max(high, c.y);
        }
        return top ? high : low;
    }

protected:
    engine::testing::Harness h;
};

// Every cell's plate between the bars, and the board not lost in a corner of the free area.
void ExpectBoardFramed(int screenWidth) {
    const float top = CameraFit::Edge("TopPanel", false);
    const float bottom = std::max(CameraFit::Edge("EnergyBar", true), CameraFit::Edge("PowerUpBarHolder", true));
    const float width = static_cast<float>(screenWidth);
    ASSERT_GT(top - bottom, 0.0f);

    const engine::Camera& camera = *engine::Camera::Main();
    const Gameboard& board = *Gameboard::Instance;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    int cells = 0;
    for (int i = 0; i < board.GetTransform().ChildCount(); ++i) {
        const GridNode* node = board.GetTransform().GetChild(i)->GetGameObject().GetComponent<GridNode>();
        if (!node || node->NodeState() == NodeState::SPAWNER) continue;
        ++cells;
        const auto& plate = *node->visual->GetComponent<engine::MeshRenderer>();
        for (const glm::vec3& vertex : plate.GetMesh()->vertices) {
            const glm::vec3 p = camera.WorldToScreenPoint(node->visual->GetTransform().TransformPoint(vertex));
            SCOPED_TRACE(node->GetGameObject().Name());
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, width);
            EXPECT_GT(p.y, bottom);
            EXPECT_LT(p.y, top);
            low = glm::min(low, glm::vec2(p));
            high = glm::max(high, glm::vec2(p));
        }
    }
    EXPECT_GT(cells, 0);
    EXPECT_TRUE(high.x - low.x > 0.75f * width || high.y - low.y > 0.6f * (top - bottom))
        << (high.x - low.x) << " of " << width << " wide, " << (high.y - low.y) << " of " << (top - bottom);
}

TEST_P(CameraFit, EveryCellLiesBetweenTheTopPanelAndTheBottomBars) {
    const Case c = GetParam();
    levelkit::SaveNextLevel(h, c.level);
    levelkit::StartGame(h);
    h.Step(2);
    ExpectBoardFramed(c.width);
}

// A desktop window resized during play is framed again.
TEST(CameraFitResize, AWindowResizedDuringPlayIsFramedAgain) {
    engine::testing::Harness h;
    engine::Screen::SetSize(540, 960);
    levelkit::StartGame(h);
    engine::Screen::SetSize(1280, 720);
    h.Step(2);
    ExpectBoardFramed(1280);
    engine::Screen::SetSize(540, 960);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraFit,
                         ::testing::Values(Case{540, 960, 1}, Case{800, 700, 1}, Case{1920, 1080, 1},
                                           Case{800, 700, 20}, Case{400, 400, 20}, Case{2560, 1440, 20},
                                           Case{1440, 2560, 20}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "_level" + std::to_string(info.param.level);
                         });

} // namespace
} // namespace Zanto::Vantor
