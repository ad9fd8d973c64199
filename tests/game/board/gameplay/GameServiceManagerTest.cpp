/*
 * Starts the level services in a small registered scene whose current level has the wrong type,
 * then checks that an error is logged and that no piece pool, level data or cells exist.
 */
#include "game/level/manager/GameServiceManager.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/save/SavesDirectories.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

// The fixture game mode's levels are not board levels: the set-up must stop before making anything.
TEST(LevelServiceRoot, ACurrentLevelThatIsNotABoardLevelStopsTheSetUp) {
    engine::testing::Harness h;
    engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
    testkit::Kinds k;
    auto settings = testkit::Settings(k);
    // The settings are captured by value so that the scene builder keeps them alive for whenever
    // the scene is loaded.
    engine::Scenes::Register("ServiceRootFixture", [settings] {
        engine::GameObject::Create("Saves").AddComponent<SavesDirectories>();
        auto& provider = engine::GameObject::Create("Provider").AddComponent<GameModes::GameModeProvider>();
        provider.defaultGameMode = engine::Assets::Load<GameModes::GameMode>("GameModes/Fixture");
        provider.SetEnabled(false);
        // The board is made before the service root, which needs a reference to it.
        auto& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
        auto& root = engine::GameObject::Create("Services").AddComponent<GameServiceManager>();
        root.gameplaySetting = settings;
        root.gameboard = engine::Ref<Gameboard>(board);
    });
    h.LoadScene("ServiceRootFixture");
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "not a LevelDataSO"));
    EXPECT_EQ(engine::FindObjectOfType<PieceFactory>(true), nullptr);
    EXPECT_EQ(GameServiceManager::Instance->LevelData(), nullptr);
    EXPECT_TRUE(Gameboard::Instance->GridNodes().Empty());
    // A set-up that stopped early must still answer this query, and must not report a busy board.
    EXPECT_FALSE(GameServiceManager::Instance->IsBoardBusy());
    // The asset root outlives the test, so it is reset for later ones. The checks above are all
    // EXPECTs, so a failed one does not skip this line.
    engine::Assets::SetRoot({});
}

} // namespace
} // namespace Zanto::Vantor
