#pragma once
// The level's goal keeper: counts every tile that leaves the board toward the level's goals, tells the
// board how many goals remain at the end of a move, relays every energy change to the energy bar, and
// flies goal particles to the goal display.

#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/leveldata/TileTypeSO.h"
#include "game/framework/events/Event.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/level/goal/IGoal.h"
#include "game/level/ui/GoalElementUI.h"

#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

namespace Zanto::Vantor {

class VantorInGameScreenWindow;

class GoalManager : public SceneSingleton<GoalManager> {
public:
    // Set in the scene: the in-level screen holding the goal slots and the energy bar.
    engine::Ref<VantorInGameScreenWindow> m_vantorInGameScreenWindow;

    // Raised when a typed goal completes, with its tile kind.
    Event<const TileTypeRef&> OnGoalCompleteEvent;

    void InitializeManager(std::shared_ptr<const LevelDataSO> levelData);
    // One tile of this kind (none: a tile of no particular kind) left the board.
    void UpdateProgress(const TileTypeRef& tileType);
    int GoalsRemaining() const;
    // The kinds of the open typed goals (the refill generator favours them).
    const std::vector<TileTypeRef>& SpecificGoalType() const { return m_specificGoalType; }
    void UpgradeEnergy(int remainingEnergy, bool isProjectileCallback);
    int RemainingEnergy() const { return m_remainingEnergy; }
    void SpawnGoalUIParticle(const TileTypeRef& tileType, glm::vec3 startPosition);
    void SpawnTotalGoalUIParticle(const TileTypeRef& tileType, glm::vec3 startPosition);

    // The open goals in level-row order (the total goal too, until it completes).
    const std::vector<std::unique_ptr<IGoal>>& Goals() const { return m_goalList; }
    const std::vector<TileTypeRef>& CompletedGoalTileTypes() const { return m_completedGoalTileTypes; }
    // The slot of a typed goal, none once dropped (or for a kind without a goal).
    GoalElementUI* GoalElementOf(const TileTypeRef& tileType) const;
    GoalElementUI* TotalGoalElement() const { return m_totalGoalElement.Get(); }
    VantorInGameScreenWindow* InGameScreen() const { return m_vantorInGameScreenWindow.Get(); }

private:
    std::vector<std::unique_ptr<IGoal>> m_goalList;
    // The open total goal, or none; it lives in m_goalList.
    IGoal* m_totalGoal = nullptr;
    // Merges rows of one kind and checks that every row of the level asset became a goal.
    std::vector<TileTypeGoal> GoalRows() const;
    void AddGoal(const TileTypeGoal& row, int slotIndex);
    void DropGoalElement(const TileTypeRef& tileType);

    std::vector<std::pair<TileTypeRef, engine::Ref<GoalElementUI>>> m_goalElements;
    engine::Ref<GoalElementUI> m_totalGoalElement;
    bool atleastOnceForTotalGoal = false;
    std::vector<TileTypeRef> m_completedGoalTileTypes;
    std::vector<TileTypeRef> m_specificGoalType;
    std::shared_ptr<const LevelDataSO> m_levelData;
    int m_remainingEnergy = 0;
};

} // namespace Zanto::Vantor
