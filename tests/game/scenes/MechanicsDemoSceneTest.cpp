// The mechanics showcase as a developer reaches it: launch services first, then the demo scene.

#include "game/scenes/MechanicsDemoScene.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/mechanics/grid/GridGenerator.h"
#include "game/mechanics/match/MatchTray.h"
#include "game/scenes/LaunchScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace mechanics_demo_test {

using Zanto::Grid::GridGenerator;
using Zanto::Match::MatchElement;
using Zanto::Match::MatchTray;

// Loads the launch scene for its services, then the demo scene, and keeps its grid and tray. Both
// pointers are read from singletons after one step and may be null, so the tests assert on them
// before use.
class MechanicsDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag belongs to the process and not to the fixture, so TearDown turns it back on for
        // the tests that follow.
        engine::Application::SetDebugBuild(false);
        h.LoadScene(Zanto::LaunchScene::kName);
        // No step runs between the two loads, so the launch scene gets no frame in which to move
        // on to Home.
        engine::SceneManager::LoadSingle(Zanto::MechanicsDemoScene::kName);
        h.Step();
        grid = GridGenerator::Instance.Get();
        tray = MatchTray::Instance.Get();
    }
    void TearDown() override { engine::Application::SetDebugBuild(true); }

    // Projects the piece's world position to the screen and steps through all the queued input
    // frames, so the whole tap has been played when it returns.
    void TapOn(const MatchElement& element) {
        const glm::vec3 screen =
            engine::Camera::Main()->WorldToScreenPoint(element.GetTransform().Position());
        input.Tap({screen.x, screen.y});
        h.Step(input.FramesPending());
    }

    engine::testing::Harness h;
    engine::testing::InputInjector input;
    GridGenerator* grid = nullptr;
    MatchTray* tray = nullptr;
};

TEST_F(MechanicsDemoTest, TheGridSettlesFullAndWithoutGroups) {
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Width, 6);
    EXPECT_EQ(grid->Height, 8);
    // 6 × 8 would be 48, so four positions of the grid have no slot.
    EXPECT_EQ(grid->GridSlots.size(), 44u);
    ASSERT_TRUE(h.StepUntil([&] { return !grid->IsResolving(); }, 60.0));
    EXPECT_EQ(Zanto::GameStateProvider::Instance->CurrentState, Zanto::GameState::Play);
    EXPECT_TRUE(grid->GetListOfEmptySlots().empty());
    // A settled grid may still hold neighbours of a kind, but the match check must find three or
    // fewer from any slot.
    for (const auto& slot : grid->GridSlots)
        EXPECT_LT(grid->CheckSlotForMatch(*slot).size(), 4u) << Zanto::Grid::GridSlot::IdText(slot->id);
}

TEST_F(MechanicsDemoTest, TappingPiecesFillsTheTrayAndThreeOfAKindAreRemoved) {
    ASSERT_NE(tray, nullptr);
    ASSERT_EQ(tray->AllMatchTraySlots.size(), 7u);
    auto pieces = engine::FindObjectsOfType<MatchElement>();
    ASSERT_EQ(pieces.size(), 9u);
    // Taps work while the grid is still resolving.
    const auto kind = pieces[0]->CurrentMatchData;
    int tapped = 0;
    for (MatchElement* piece : pieces) {
        if (piece->CurrentMatchData != kind) continue;
        TapOn(*piece);
        // The third piece still counts here. Removing the trio takes further time, which the two
        // seconds after the loop allow for.
        EXPECT_EQ(tray->CurrentMatchElementsInside.size(), static_cast<size_t>(++tapped));
    }
    ASSERT_EQ(tapped, 3);
    h.StepSeconds(2.0);
    EXPECT_TRUE(tray->CurrentMatchElementsInside.empty());
    EXPECT_EQ(engine::FindObjectsOfType<MatchElement>().size(), 6u);
}

// Runs the real binary in a directory named after this process, so that parallel test processes do
// not collide. Both output streams go to one log, which is read before the directory is removed.
// Returns the exit code, or -1 when the program did not exit normally.
int RunVantor(const std::string& args, std::string& output) {
    const auto dir = std::filesystem::temp_directory_path() / ("vantor_scene_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto log = dir / "out.txt";
    const std::string cmd = std::string(VANTOR_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                            " " + args + " > " + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove_all(dir);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VantorSceneOptionTest, OpensARegisteredSceneAndRefusesAnUnknownOne) {
    std::string out;
    // An unknown scene must end the program with code 2 and be named in the output, not fall back
    // to another scene.
    EXPECT_EQ(RunVantor("--frames 3 --scene NoSuchScene", out), 2);
    EXPECT_NE(out.find("no scene named 'NoSuchScene'"), std::string::npos) << out;
    EXPECT_EQ(RunVantor("--frames 30 --debug --scene MechanicsDemo", out), 0) << out;
    // The slot text shows that the demo scene was built, which exit code 0 alone would not prove.
    EXPECT_NE(out.find("Grid slot with id"), std::string::npos) << out;
    EXPECT_EQ(RunVantor("--help", out), 0);
    EXPECT_NE(out.find("--scene"), std::string::npos);
}

} // namespace mechanics_demo_test
