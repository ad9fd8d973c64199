// The first level as a player meets it, headless: launch on an empty data folder, win the first level with
// a drag of the mouse, put the game in the background, and start it again.

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/InputInjection.h"
#include "game/board/gameplay/GridNode.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/level/windows/VantorWinScreenWindow.h"
#include "tests/game/level/LevelSceneKit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

glm::vec2 ScreenPointOf(int x, int z) {
    const auto* node = levelkit::Gameboard::Instance->GetNode(x, z);
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(node->GetTransform().Position());
    return {screen.x, screen.y};
}

std::string ReadSave(const engine::testing::Harness& h, const char* file) {
    return engine::PersistentData::ReadAllText(h.DataFolder() / file).value_or("(missing)");
}

TEST(PlayThrough, WinTheFirstLevelByDragKeepTheProgressAndTheCoinsAndStartTheNextAfterARestart) {
    levelkit::FixtureAssetsInForce assets;
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    levelkit::StartGame(h);
    EXPECT_EQ(levelkit::Levels().ShownLevelIndex(), 1);
    EXPECT_EQ(levelkit::Screen().levelText->Text(), "1");
    const int startCoins = levelkit::Coins();
    const int reward = Zanto::Vantor::GameServiceManager::Instance->GameplaySetting().levelWinCoinsReward;

    // The stack at (1, 0) dragged right onto (2, 0): its neighbours' oranges merge into it and blast.
    const glm::vec2 from = ScreenPointOf(1, 0), to = ScreenPointOf(2, 0);
    engine::testing::InputInjector input;
    input.Drag(from, {to.x, from.y}, 8);
    h.Step(input.FramesPending());
    ASSERT_TRUE(h.StepUntil(
        [] {
            return Zanto::WindowCreator::Instance
                ->CheckIfAlreadyExists<Zanto::Vantor::VantorWinScreenWindow>();
        },
        20.0));
    EXPECT_EQ(Zanto::GameStateProvider::Instance->CurrentState, Zanto::GameState::Win);
    EXPECT_EQ(levelkit::Coins(), startCoins + reward);
    // Nothing is written before the game goes to the background.
    EXPECT_EQ(ReadSave(h, "Economy/Coins.json"), "(missing)");

    h.GetWorld().RaisePause(true);
    const std::string levels = ReadSave(h, "Levels/VantorLevels.json");
    EXPECT_NE(levels.find(R"("_levelIndex":1)"), std::string::npos) << levels;
    EXPECT_NE(levels.find(R"("_shownLevelIndex":2)"), std::string::npos) << levels;
    EXPECT_EQ(ReadSave(h, "Economy/Coins.json"),
              R"({"_currency":1,"_amount":)" + std::to_string(startCoins + reward) + "}");

    engine::World::Reset();
    levelkit::StartGame(h);
    EXPECT_EQ(levelkit::Levels().LevelIndex(), 1);
    EXPECT_EQ(levelkit::Screen().levelText->Text(), "2");
    EXPECT_EQ(Zanto::Vantor::GoalManager::Instance->TotalGoalElement()->MaxGoalCounter(), 30);
    EXPECT_EQ(levelkit::Coins(), startCoins + reward);
}

} // namespace
