#pragma once
// Decides what falls into the board's emptied cells. After gravity the board asks for a layout of new
// stacks: for every empty cell, the colour layers (bottom first) of the stack the board then spawns. It
// mixes three strategies weighted by the level's difficulty preset: a streak (runs of stackLimit new stacks
// topped with one colour), a match (new tops that bring a neighbouring colour up to a multiple of
// stackLimit, with ready-made clusters broken up afterwards) and a random fill that avoids equal colours at
// equal depth next door and may drop rock blockers.
//
// Colours and layer counts come from the level's seeded generator; the strategy roll, the rock roll and the
// goal-colour and fallback picks from the shared unseeded one, so refills differ from run to run.

#include "game/board/gameplay/Array2D.h"
#include "game/board/gameplay/GridNodeView.h"
#include "game/board/gameplay/GridView.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Zanto::Vantor {

// [x, z] over the board's whole array: the new stack of each empty cell, the distinct kinds of each filled
// cell, none elsewhere.
using RigLayout = Array2D<std::optional<std::vector<TileTypeRef>>>;

class RigSystemNew {
public:
    struct MatchCoordinateData {
        std::vector<glm::ivec2> matchCoordList;
    };
    // Colour → number of filled cells next to empty ones showing it on top, in order of first count.
    using NeighbourTable = std::vector<std::pair<TileTypeRef, int>>;

    // Takes the tuning asset from the level scene's service root.
    explicit RigSystemNew(std::shared_ptr<const LevelDataSO> levelDataSO);
    RigSystemNew(std::shared_ptr<const LevelDataSO> levelDataSO,
                 std::shared_ptr<const GameplaySettingSO> gameplaySetting);

    RigLayout FillEmptyGrid(const GridView& grid);
    RigLayout FillEmptyGrid(const GridNodeArray& gridNodeList) {
        return FillEmptyGrid(GridNodeView(gridNodeList));
    }
    // Whether some top kind lies on at least stackLimit FILLED cells anywhere (they need not touch).
    bool IsAnyMatchPossible(const GridView& grid) const;
    bool IsAnyMatchPossible(const GridNodeArray& gridNodes) const {
        return IsAnyMatchPossible(GridNodeView(gridNodes));
    }

    // The colours of the open typed goals; the level's goal keeper by default.
    void SetGoalColourSource(std::function<std::vector<TileTypeRef>()> source) {
        m_goalColours = std::move(source);
    }

    // Layout tests, public for the tests of the strategies.
    bool IsMatchingNeighbour(const RigLayout& layout, glm::ivec2 cell, const TileTypeRef& kind,
                             int depth) const;
    bool IsCreatingMatchLink(const RigLayout& layout, glm::ivec2 cell, const TileTypeRef& kind,
                             int& matchLength) const;
    bool IsInGridCoordinate(glm::ivec2 cell) const;

    const NeighbourTable& UnUsedNeighbourTileTypes() const { return m_unUsedNeighbourTileTypes; }
    const std::vector<glm::ivec2>& AvailableCoordinates() const { return m_availableCoordinateList; }

private:
    std::vector<glm::ivec2> GetEmptyGridNode(const GridView& grid) const;
    void NeighbourTileTypeList(const GridView& grid, const std::vector<glm::ivec2>& emptyCells);
    std::vector<TileTypeRef> ExcludedTileTypes() const;
    void FillRigDataWithBoardData(RigLayout& layout, const GridView& grid);
    void CreateFillTileData(RigLayout& layout, const std::vector<glm::ivec2>& emptyCells);
    int TotalProbabilityPercent() const;
    void SpawnStreak(RigLayout& layout, const std::vector<glm::ivec2>& emptyCells);
    void SpawnMatch(RigLayout& layout, const std::vector<glm::ivec2>& emptyCells);
    void GenerateRandomData(RigLayout& layout, const std::vector<TileTypeRef>& availableTileTypes);
    TileTypeRef GetGoalTileType(const NeighbourTable& tileSetToUse) const;
    void RearrangeMatchNodes(const std::vector<glm::ivec2>& emptyGridNodes, RigLayout& layout) const;
    void DirtyMatchCodeToRemoveMatch(const std::vector<glm::ivec2>& emptyGridNodes, RigLayout& layout);

    // One new stack at `cell` topped with `top`, lower layers from the level's generator.
    void LayerStack(RigLayout& layout, glm::ivec2 cell, const TileTypeRef& top) const;
    // The first candidate that passes the neighbour test at `depth`, after at most `limit` tested ones.
    TileTypeRef PickLayer(const RigLayout& layout, glm::ivec2 cell, int depth, TileTypeRef candidate,
                          const std::function<TileTypeRef()>& redraw,
                          const std::function<TileTypeRef()>& fallback, int limit) const;
    TileTypeRef LevelColour() const;
    TileTypeRef UniformLevelColour() const;
    static TileTypeRef Uniform(const std::vector<TileTypeRef>& from);
    static std::pair<TileTypeRef, int> MostFrequent(const NeighbourTable& table);
    static int CountOf(const NeighbourTable& table, const TileTypeRef& kind);
    static void Remove(NeighbourTable& table, const TileTypeRef& kind);
    static bool Holds(const NeighbourTable& table, const TileTypeRef& kind);
    static TileTypeRef TopOf(const RigLayout& layout, glm::ivec2 cell);

    glm::ivec2 m_gridSize{0};
    std::shared_ptr<const LevelDataSO> m_levelData;
    std::vector<glm::ivec2> m_availableCoordinateList;
    std::vector<MatchCoordinateData> m_matchCoordinateDatas;
    std::vector<TileTypeRef> excludeFromMatchTileTypes;
    std::vector<glm::ivec2> m_neighbourOfEmptyNodes;
    NeighbourTable m_unUsedNeighbourTileTypes;
    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    std::function<std::vector<TileTypeRef>()> m_goalColours;
};

} // namespace Zanto::Vantor
