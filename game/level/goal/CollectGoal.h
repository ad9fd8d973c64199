#pragma once
// A goal of a number of tiles of one kind (a colour or a blocker kind).

#include "game/level/goal/IGoal.h"

namespace Zanto::Vantor {

class CollectGoal : public IGoal {
public:
    CollectGoal(TileTypeRef tileType, int amount) : m_tileType(std::move(tileType)), maxAmount(amount) {}

    bool IsCompleted() const override { return m_collectedAmount >= maxAmount; }
    void UpdateProgress(const TileTypeRef& tileType) override;
    std::string Description() const override;
    std::string GUIDescription() const override;

    const TileTypeRef& TileType() const { return m_tileType; }
    int CollectedAmount() const { return m_collectedAmount; }

private:
    int m_collectedAmount = 0;
    TileTypeRef m_tileType;

public:
    int maxAmount = 0;
};

} // namespace Zanto::Vantor
