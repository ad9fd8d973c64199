// The first level as a player meets it, headless: launch on an empty data folder, win the first level with
// a drag of the mouse, and start the game again without a pause or quit (as after a crash or a kill).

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

// Where the first log line holding `text` is, or -1.
int LineOf(engine::testing::Harness& h, const std::string& text) {
    const auto& lines = h.Logs().Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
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
    // On disk as soon as it is won, with no pause: the coins first, then the level, then the line that
    // says so.
    const std::string levels = ReadSave(h, "Levels/VantorLevels.json");
    EXPECT_NE(levels.find(R"("_levelIndex":1)"), std::string::npos) << levels;
    EXPECT_NE(levels.find(R"("_shownLevelIndex":2)"), std::string::npos) << levels;
    EXPECT_EQ(ReadSave(h, "Economy/Coins.json"),
              R"({"_currency":1,"_amount":)" + std::to_string(startCoins + reward) + "}");
    const int coinsSaved =
        LineOf(h, "Saved CurrencyData at path: " + (h.DataFolder() / "Economy/Coins.json").string());
    const int levelSaved = LineOf(h, "Saved CurrentLevelData");
    const int completed = LineOf(h, "Complete Level: 1");
    ASSERT_GE(coinsSaved, 0);
    EXPECT_LT(coinsSaved, levelSaved);
    EXPECT_LT(levelSaved, completed);

    engine::World::Reset();
    levelkit::StartGame(h);
    EXPECT_EQ(levelkit::Levels().LevelIndex(), 1);
    EXPECT_EQ(levelkit::Screen().levelText->Text(), "2");
    EXPECT_EQ(Zanto::Vantor::GoalManager::Instance->TotalGoalElement()->MaxGoalCounter(), 30);
    EXPECT_EQ(levelkit::Coins(), startCoins + reward);
}

} // namespace
