#pragma once
// A level of the hex board: grid size and cell layout, goals, spawn tables and starting energy. Loaded from
// a "LevelDataSO" asset.
//
// The asset is shared design data, but at level start it also becomes the holder of the level's run-time
// choices (the colours in play, the goals as tile kinds, the generator seeded with the level index):
// SelectPieceTypeAndGoals rebuilds them and every later random choice of the level draws from that
// generator, so a level makes the same choices on every run. Those run-time members are `mutable`, since
// the asset itself is held as const like every other asset.

#include "engine/core/Object.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/storage/AssetReader.h"
#include "game/board/leveldata/DifficultyPresetSO.h"
#include "game/board/leveldata/TileTypeSO.h"
#include "game/framework/gamelevels/GameLevelData.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zanto::Vantor {

class GameplaySettingSO;
class GoalManager;

enum class GoalType { Any = 0, Specific = 1, IceBlocker = 2, RockBlocker = 3 };

struct GoalInfo {
    GoalType goalType = GoalType::Any;
    // Tiles to collect.
    int amount = 0;
};

// A goal row as tile kinds: none means any tile counts.
struct TileTypeGoal {
    TileTypeRef tileType;
    int amount = 0;
};

// One row of a count table.
struct AmountChancePair {
    int count = 0;
    int percent = 0;
};

struct GridNodeData {
    std::string name;
    glm::ivec2 gridCoordinates{0, 0};
    TileTypeRef pieceType;

    void SetName();
    bool IsCoordinateMatching(glm::ivec2 coordinates) const { return coordinates == gridCoordinates; }
};

struct NewGridNodeData {
    std::string name;
    glm::ivec2 gridCoordinates{0, 0};
    // Bottom layer first.
    std::vector<TileTypeRef> pieceTypes;

    void SetName();
    bool IsCoordinateMatching(glm::ivec2 coordinates) const { return coordinates == gridCoordinates; }
};

// Asset file (kind "LevelDataSO"); tile kinds are asset paths, vectors are lists of numbers, enums integers:
//     { "type": "LevelDataSO", "maxColorCount": 4, "difficultyPreset": "Board/Difficulty/Easy",
//       "spawnStacks": [{"count": 3, "percent": 60}, {"count": 4, "percent": 40}],
//       "goalList": [{"goalType": 1, "amount": 30}], "width": 5, "height": 8,
//       "newGridData": [{"gridCoordinates": [0, 0], "pieceTypes": ["Board/Tiles/Red"]}, ...] }
// The load refuses what this file alone can tell is broken (no colours, a start grid that is not
// width x height); ValidateLevel checks it against the tuning asset.
class LevelDataSO : public GameLevelData {
public:
    float cameraSize = 6.2f;
    glm::vec3 gridForcedCenter{0.0f};
    int energyStartCount = 4;
    bool isEnergyInfinite = false;
    bool isEnergyBarHidden = false;
    bool isPowerupHidden = false;
    int maxColorCount = 0;
    // A missing preset reads as all zeros.
    std::shared_ptr<const DifficultyPresetSO> difficultyPreset;
    int movesPossibleAtStart = 3;
    std::vector<AmountChancePair> spawnStacks;
    std::vector<AmountChancePair> colorsPerStack;
    std::vector<GoalInfo> goalList;
    int width = 5;
    int height = 8;
    glm::vec2 cellSize{1.0f, 1.0f};
    glm::vec2 offset{0.05f, -0.07f};
    std::vector<GridNodeData> gridData;
    std::vector<NewGridNodeData> newGridData;

    // Level start: seeds the generator with the level index, takes the first maxColorCount colours of the
    // tuning asset's pieces and converts the goal rows into tile kinds (blocker goals name the kinds of
    // the tuning asset's blockers). Subscribes to the scene's GoalManager while goal colours are open.
    void SelectPieceTypeAndGoals(int levelIndex, const GameplaySettingSO& settings) const;

    const std::vector<TileTypeGoal>& CollectGoals() const { return collectGoals; }
    int StackCount() const;
    int ColorsPerStack() const;
    int GetAmountChanceValue(const std::vector<AmountChancePair>& table) const;
    TileTypeRef GetRandomTileType(bool trueRand) const;
    // A draw in [min, max): the level's generator, or the shared unseeded one with trueRand.
    int GetRandomInteger(int min, int max, bool trueRand) const;
    // The first newGridData entry with those coordinates, or none.
    const NewGridNodeData* NodeByCoordinate(glm::ivec2 coordinates) const;
    // Listener of GoalManager::OnGoalCompleteEvent: a finished goal colour stops being favoured.
    void OnGoalCompleteListner(const TileTypeRef& tileType) const;
    TileTypeRef GetRandomTileTypeIngoreExcluded(const std::map<TileTypeRef, int>& excluded) const;
    // Rebuilds gridData with one empty entry per playable cell, row by row.
    void CreateGridData();

    // Run-time choices, rebuilt by every SelectPieceTypeAndGoals.
    mutable std::vector<TileTypeGoal> collectGoals;
    mutable std::vector<TileTypeRef> selectedTileTypes;
    mutable std::vector<TileTypeRef> goalSpecificTileTypes;
    mutable std::vector<TileTypeRef> goalExcludedTileTypes;
    mutable std::optional<engine::SubtractiveRandom> random;
    mutable int specificGoalCount = 0;

    static std::shared_ptr<LevelDataSO> Load(const engine::AssetReader& reader);

private:
    void ConvertGoalIntoToTileTypeGoal(const GameplaySettingSO& settings) const;

    // Subscription to the level's goal manager, while goal colours are open. It ends with the level, and a
    // copy of a level does not share it (the listener belongs to the level that subscribed).
    struct GoalCompleteSubscription {
        engine::Ref<GoalManager> goalManager;
        int id = 0;

        GoalCompleteSubscription() = default;
        GoalCompleteSubscription(const GoalCompleteSubscription&) {}
        GoalCompleteSubscription& operator=(const GoalCompleteSubscription&) {
            Reset();
            return *this;
        }
        ~GoalCompleteSubscription();
        void Reset();
    };
    mutable GoalCompleteSubscription m_goalCompleteSubscription;
};

} // namespace Zanto::Vantor
