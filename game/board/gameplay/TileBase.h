#pragma once
// Everything that sits in a cell's stack is a tile: a coloured Piece, a rock Blocker, an IceBlocker, a
// BombBlocker, the HolePiece of a hole cell. The board never changes a tile's look directly: it calls the
// tile's virtual steps at fixed moments of a move (selected, stacked, jumping, matched, removed ...) and each
// kind answers with animator parameters, sounds, haptics, effects and goal reports.
//
// Tiles are pooled: a tile is taken from its PieceFactory, placed in a cell, and when it leaves the board it
// deactivates itself and goes back to the pool. No tile is destroyed during a level.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/leveldata/TileTypeSO.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace Zanto::Vantor {

class GameplaySettingSO;
class GridNode;
class PieceFactory;

class TileBase : public engine::Behaviour {
public:
    // The tile's kind, set by the pool from the template entry before Initialize.
    TileTypeRef tileType;
    // The tile's animator (on the template).
    engine::Ref<engine::Animator> visual;

    const TileTypeRef& TileType() const { return tileType; }
    glm::ivec3 GridCoordinates() const { return m_gridCoordinates; }
    PieceFactory* Factory() const { return m_pieceFactory.Get(); }

    // A pooled tile comes back looking whole: its animator restarts from the resting state.
    void OnEnable() override;

    virtual void Initialize(PieceFactory& pieceFactory);
    // Records the cell holding the tile (none: the tile is in no cell) and copies its coordinates.
    virtual void SetNode(Vantor::GridNode* gridNode);
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void OnStack() { OnDeselected(); }
    virtual void OnDeStack() {}
    virtual void OnSwapSlide() {}
    virtual void OnSwapJump() {}
    virtual void OnSwapIsWrong() {}
    virtual void OnSwapIsFirst(bool /*toggle*/) {}
    virtual void OnJump(int jumpIndex);
    virtual void OnFlip(int jumpIndex);
    virtual void OnBigStack();
    virtual void OnMatch();
    virtual void OnHighlight(bool startHighlight, bool isMainPiece);
    virtual void OnShuffle();
    // The tile leaves the board for good in this move: haptic, goal report, back to the pool.
    virtual void DeactivateTile();
    // Clean-up removal: back to the pool without a goal report.
    virtual void DestroyTile();
    // The shuffle's removal: forgets the cell at once, goes back to the pool a little later.
    virtual void DestroyTileWithDelay();
    virtual void BlastFx(int /*stackHeight*/) {}

    void PlayInteractSound() const;
    void PlaySoundAndHaticForDestroy() const;

    // Whether the tile is waiting in its pool (the pool keeps this so a tile is never queued twice).
    bool InPool() const { return m_inPool; }
    // How often the tile went back to its pool: each return ends one life on the board, so something aimed
    // at the tile in an earlier life can tell it is now another tile (a reused blocker elsewhere).
    std::uint32_t PoolReturns() const { return m_poolReturns; }

    // The cell holding the tile, or none.
    Vantor::GridNode* GridNode() const;

protected:
    // Forgets the cell, hides the tile and puts it back into its pool.
    void ReturnToPool();
    void PlayPopHaptic() const;

    engine::Ref<Vantor::GridNode> m_gridNode;
    glm::ivec3 m_gridCoordinates{0};
    engine::Ref<PieceFactory> m_pieceFactory;

private:
    friend class PieceFactory;
    bool m_inPool = false;
    std::uint32_t m_poolReturns = 0;
};

} // namespace Zanto::Vantor
