// The moves the shipped board tutorials guide, played on the shipped levels: the swipe tutorial's walk
// ends in a blast, so the player sees the rule at work, and no guided move wins its level by itself.

#include "engine/random/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/StandaloneBoard.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/level/goal/GoalManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace {

using namespace Zanto::Vantor;

class ShippedTutorialMoves : public ::testing::Test {
protected:
    // The shipped level at `index` (0 for the first) on a board of its own, its start layout landed.
    void Build(int index) {
        auto settings = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
        auto level = std::make_shared<LevelDataSO>(
            *engine::Assets::Load<LevelDataSO>("Levels/Level_" + std::to_string(index + 1)));
        level->SelectPieceTypeAndGoals(index, *settings);
        const StandaloneBoard made = StandaloneBoard::Create(settings, level);
        goals = made.goals;
        board = made.board;
        board->onMoveCompleteEvent.Subscribe([this] { ++moves; });
        ASSERT_TRUE(h.StepUntil([&] { return board->State() == Gameboard::BoardState::IDLE; }, 10.0));
        h.StepSeconds(2.0);
    }
    // Swaps two cells as a drag from `a` onto `b` would, and waits for the move to end.
    void Swap(glm::ivec2 a, glm::ivec2 b) {
        auto cells = std::make_shared<std::vector<engine::Ref<GridNode>>>();
        cells->emplace_back(board->NodeAt(a.x, a.y));
        cells->emplace_back(board->NodeAt(b.x, b.y));
        const int before = moves;
        board->PerformSwapAction(cells, false);
        ASSERT_TRUE(h.StepUntil([&] { return moves > before; }, 30.0));
    }
    bool Won() const { return board->State() == Gameboard::BoardState::COMPLETE && goals->GoalsRemaining() <= 0; }

    // The tutorials' designer data, as shipped.
    static nlohmann::json Tutorial(const std::string& behaviour) {
        const auto text = engine::PersistentData::ReadAllText(engine::Assets::Root() /
                                                              "Onboardings/OnboardingsDataContainer.json");
        const nlohmann::json all = nlohmann::json::parse(*text);
        for (const auto& entry : all.at("AllOnboardingDatas"))
            if (entry.at("OnboardingBehaviour") == behaviour) return entry;
        return {};
    }
    static glm::ivec2 Cell(const nlohmann::json& pair) { return {pair.at(0).get<int>(), pair.at(1).get<int>()}; }

    engine::testing::Harness h;
    GoalManager* goals = nullptr;
    Gameboard* board = nullptr;
    int moves = 0;
};

TEST_F(ShippedTutorialMoves, TheSwipeWalkEndsInABlastWithoutWinning) {
    const nlohmann::json swipe = Tutorial("SwipeOnboarding");
    ASSERT_FALSE(swipe.is_null());
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        engine::Random::SeedRun(seed); // the refills after the blast differ from run to run
        Build(swipe.at("TargetLevelIndex").get<int>() - 1);
        const int energy = board->EnergyAvailable();
        for (const auto& pair : swipe.at("pieceCoordinates")) {
            // Step by step from the start toward the target, one neighbour a swipe, as the tutorial guides.
            glm::ivec2 at = Cell(pair.at("startPieceCoordinate"));
            const glm::ivec2 target = Cell(pair.at("targetCoordinate"));
            while (at != target) {
                const glm::ivec2 next = at + glm::ivec2(glm::sign(target.x - at.x), glm::sign(target.y - at.y));
                Swap(at, next);
                at = next;
            }
        }
        // Each swipe costs one energy; only a blast gives any back.
        EXPECT_GT(board->EnergyAvailable(), energy - moves);
        EXPECT_FALSE(Won());
        engine::World::Reset();
        moves = 0;
    }
}

TEST_F(ShippedTutorialMoves, TheTapTutorialsSwapDoesNotWinTheFirstLevel) {
    const nlohmann::json tap = Tutorial("TapOnboarding");
    ASSERT_FALSE(tap.is_null());
    engine::Random::SeedRun(1);
    Build(tap.at("TargetLevelIndex").get<int>() - 1);
    for (const auto& pair : tap.at("pieceCoordinates"))
        Swap(Cell(pair.at("pieceACoordinate")), Cell(pair.at("pieceBCoordinate")));
    EXPECT_FALSE(Won());
}

} // namespace
