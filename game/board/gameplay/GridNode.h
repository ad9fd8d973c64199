#pragma once
// One hexagonal cell of the board: its stack of tiles (index 0 the bottom), its state, its busy flag and its
// merge count, and the per-cell steps of a move: adding and taking tiles, removing the top run tile by tile,
// and the blast that damages the blockers next to it.
//
// Logical changes (tiles moved, states, the busy flag) happen at once when an operation runs; only the
// looks take time. The timed operations are tasks bound to the cell.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/board/gameplay/NodeState.h"
#include "game/board/leveldata/TileTypeSO.h"
#include "game/framework/events/Event.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Zanto::Vantor {

class Blocker;
class GameplaySettingSO;
class TileBase;

class GridNode : public engine::Behaviour {
public:
    using TileList = std::vector<engine::Ref<TileBase>>;
    using BlockerList = std::vector<engine::Ref<Blocker>>;

    // The cell's plate; shown in every state but HOLE and SPAWNER.
    engine::Ref<engine::GameObject> visual;

    Event<> OnboardingSelectEvent;
    Event<> OnboardingDeselectEvent;

    glm::ivec3 GridCoordinates() const { return m_gridCoordinates; }
    Vantor::NodeState NodeState() const { return m_nodeState; }
    int TileCount() const { return static_cast<int>(m_tiles.size()); }
    // The live list, bottom first.
    const TileList& Tiles() const { return m_tiles; }
    int NeighbourConsumed() const { return m_neighbourConsumed; }
    void SetNeighbourConsumed(int value) { m_neighbourConsumed = value; }
    bool IsBusy() const { return m_isBusy; }
    void SetIsBusy(bool busy) { m_isBusy = busy; }
    bool IsBomb() const;

    void InitializeNode(glm::ivec3 gridCoordinates);
    void SwitchNodeState(Vantor::NodeState nodeState);

    TileBase* GetTopTile() const;
    TileTypeRef GetTopTileType() const;
    int StackFillCount() const;
    std::vector<TileTypeRef> GetTileTypesInStack() const;
    void AppendTileTypesInStack(std::vector<TileTypeRef>& out) const;
    TileList GetAllPiecesNoClear() const;
    float GetBlockerDelay() const;
    bool IsPowerUpPlacable() const;
    bool IsInteractable();
    bool CanAddTile(const TileBase& tile) const;

    // Puts the tile on top; returns its local position in the cell (its height in the stack).
    glm::vec3 AddTile(TileBase& tile);
    void RemoveTile(TileBase& tile);
    TileList GetAllPieces();
    // Takes the top run of `tileType` out of the cell, the former top first; with a bomb on top, the run
    // under the bomb.
    TileList GetAllTopSimilarPieces(const TileTypeRef& tileType);
    void ReplaceStack(TileList tiles);
    void CleanUp();

    void OnSelected();
    void OnDeselected();
    void HighLightPieces(bool startHeighlight, bool isMainNode);

    // The blast of the top run. The cell keeps its own copy of the blockers it is given.
    engine::Task<> DestroyTopSimilarStack(float destroyDuration, float destroyPieceDelay,
                                          float stackCollectedCheck,
                                          std::optional<BlockerList> neighbourBlockers,
                                          std::function<void()> feedbackCallBack);
    engine::Task<> DestroyStack(float destroyDuration, float destroyPieceDelay);
    engine::Task<> BlastFx(float destroyDuration, float destroyPieceDelay, engine::Ref<TileBase> tileBase,
                           int stackHeight);
    engine::Task<> CleanUpWithDelay();

    const BlockerList& NeighbourBlockers() const { return m_neighbourBlockers; }

private:
    bool Contains(const TileBase& tile) const;
    void Erase(const TileBase& tile);
    void ScheduleDeStack();
    void ShowPlate(bool show);

    glm::ivec3 m_gridCoordinates{0};
    Vantor::NodeState m_nodeState = Vantor::NodeState::EMPTY;
    int m_neighbourConsumed = 0;
    bool m_isBusy = false;
    TileList m_tiles;
    BlockerList m_neighbourBlockers;
};

} // namespace Zanto::Vantor
