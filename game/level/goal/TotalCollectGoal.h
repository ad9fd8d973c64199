#pragma once
// A goal of a number of tiles of any kind: it counts only the calls made on its behalf (no kind), which
// GoalManager makes once for every removed tile.

#include "game/level/goal/IGoal.h"

namespace Zanto::Vantor {

class TotalCollectGoal : public IGoal {
public:
    explicit TotalCollectGoal(int amount) : maxAmount(amount) {}

    bool IsCompleted() const override { return m_collectedAmount >= maxAmount; }
    void UpdateProgress(const TileTypeRef& tileType) override;
    std::string Description() const override;
    std::string GUIDescription() const override;

    int CollectedAmount() const { return m_collectedAmount; }

private:
    int m_collectedAmount = 0;

public:
    int maxAmount = 0;
};

} // namespace Zanto::Vantor
