#pragma once
// Where the board's tiles and cells read their timings: the tuning asset of the level scene's service root,
// or the asset's own defaults when no level scene is set up (tests of a single tile, tools).

namespace Zanto::Vantor {

class GameplaySettingSO;
class GoalManager;

class BoardSettings {
public:
    BoardSettings() = delete;

    static const GameplaySettingSO& Current();
    // The level's goal keeper, or none.
    static GoalManager* Goals();
};

} // namespace Zanto::Vantor
