#pragma once
// One goal of a level: counts removed tiles until it reaches its amount.

#include "game/board/leveldata/TileTypeSO.h"

#include <functional>
#include <string>

namespace Zanto::Vantor {

class IGoal {
public:
    virtual ~IGoal() = default;
    virtual bool IsCompleted() const = 0;
    // One removed tile of this kind; none stands for a call made on behalf of the total goal.
    virtual void UpdateProgress(const TileTypeRef& tileType) = 0;
    // For log lines.
    virtual std::string Description() const = 0;
    virtual std::string GUIDescription() const = 0;

    // Called with the new collected count.
    std::function<void(int)> OnUpdateProgressEvent;
};

} // namespace Zanto::Vantor
