#include "game/level/goal/GoalManager.h"

#include "engine/log/Log.h"
#include "game/level/goal/CollectGoal.h"
#include "game/level/goal/TotalCollectGoal.h"

#include <algorithm>

namespace Zanto::Vantor {

void GoalManager::InitializeManager(std::shared_ptr<const LevelDataSO> levelData) {
    m_levelData = std::move(levelData);
    m_goalList.clear();
    m_totalGoal = nullptr;
    m_completedGoalTileTypes.clear();
    m_specificGoalType.clear();
    if (!m_levelData) return;
    m_remainingEnergy = m_levelData->energyStartCount;

    for (const TileTypeGoal& row : m_levelData->CollectGoals()) {
        if (row.tileType) {
            auto goal = std::make_unique<CollectGoal>(row.tileType, row.amount);
            engine::Log::Info("[Goal Added]:" + goal->Description());
            m_goalList.push_back(std::move(goal));
            m_specificGoalType.push_back(row.tileType);
        } else {
            auto goal = std::make_unique<TotalCollectGoal>(row.amount);
            engine::Log::Info("[Goal Added]:" + goal->Description());
            m_totalGoal = goal.get();
            m_goalList.push_back(std::move(goal));
        }
    }
}

void GoalManager::UpdateProgress(const TileTypeRef& tileType) {
    // Every tile counts once for the total goal...
    if (m_totalGoal) {
        m_totalGoal->UpdateProgress(nullptr);
        if (m_totalGoal->IsCompleted()) {
            engine::Log::Info("[Goal Completed]:" + m_totalGoal->Description());
            IGoal* done = m_totalGoal;
            m_totalGoal = nullptr;
            std::erase_if(m_goalList, [done](const auto& goal) { return goal.get() == done; });
        }
    }
    // ...and once for the typed goal of its own kind. Walking from the end keeps removal safe.
    for (auto i = static_cast<std::ptrdiff_t>(m_goalList.size()) - 1; i >= 0; --i) {
        IGoal& goal = *m_goalList[static_cast<size_t>(i)];
        goal.UpdateProgress(tileType);
        if (!goal.IsCompleted()) continue;
        engine::Log::Info("[Goal Completed]:" + goal.Description());
        m_completedGoalTileTypes.push_back(tileType);
        OnGoalCompleteEvent.Invoke(tileType);
        if (&goal == m_totalGoal) m_totalGoal = nullptr;
        // By identity: a listener may have changed the list while the event ran.
        std::erase_if(m_goalList, [&goal](const auto& g) { return g.get() == &goal; });
        std::erase(m_specificGoalType, tileType);
        i = std::min(i, static_cast<std::ptrdiff_t>(m_goalList.size()));
    }
}

int GoalManager::GoalsRemaining() const { return static_cast<int>(m_goalList.size()); }

void GoalManager::UpgradeEnergy(int remainingEnergy, bool /*isProjectileCallback*/) {
    m_remainingEnergy = remainingEnergy;
}

void GoalManager::SpawnGoalUIParticle(const TileTypeRef& /*tileType*/, glm::vec3 /*startPosition*/) {}

void GoalManager::SpawnTotalGoalUIParticle(const TileTypeRef& /*tileType*/, glm::vec3 /*startPosition*/) {}

} // namespace Zanto::Vantor
