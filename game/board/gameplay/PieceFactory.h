#pragma once
// The level's tile pool: one first-in-first-out queue of inactive tiles per tile kind, so tiles are reused
// instead of made and destroyed every move. New tiles are made from the tuning asset's template entries:
// the entry's object template is built, then given the entry's kind (coloured with the kind's material)
// and, for blockers, its health and hole flag, before the tile's Initialize.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/TileTypeSO.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Zanto::Vantor {

class Blocker;
class HolePiece;
class Piece;
class TileBase;

class PieceFactory : public engine::Behaviour {
public:
    // Forgets every tile pooled before.
    void Initialize(std::shared_ptr<const GameplaySettingSO> gameplaySetting,
                    std::vector<TileTypeRef> selectedTileTypes);

    Piece* GetPiece(const TileTypeRef& tileType);
    Blocker* GetBlocker(const TileTypeRef& tileType);
    Blocker* GetBomb(const TileTypeRef& tileType);
    HolePiece* GetHole();
    // A piece of one of the level's colours, drawn with the shared generator.
    Piece* GetRandomPiece();
    // Puts a tile back (the tile has already hidden itself). A tile already waiting here is not queued again.
    void ReturnPiece(TileBase& tile);

    // New tiles from the template of that kind, at the scene root; none when no template has the kind.
    TileBase* SpawnPiece(const TileTypeRef& tileType);
    TileBase* SpawnBlocker(const TileTypeRef& tileType);
    TileBase* SpawnBomb(const TileTypeRef& tileType);
    TileBase* SpawnHole();

    // Tiles waiting in the queue of a kind.
    int PooledCount(const TileTypeRef& tileType) const;
    const std::shared_ptr<const GameplaySettingSO>& GameplaySetting() const { return m_gameplaySetting; }

private:
    using Spawner = TileBase* (PieceFactory::*)(const TileTypeRef&);
    TileBase* Get(const TileTypeRef& tileType, Spawner spawn);
    TileBase* Spawn(const TileTemplate* entry);
    TileBase* SpawnHoleOf(const TileTypeRef& holeType);
    std::shared_ptr<engine::Material> MaterialOf(const TileTypeRef& tileType);

    std::map<TileTypeRef, std::deque<engine::Ref<TileBase>>> m_boardPieces;
    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    std::vector<TileTypeRef> m_selectedTileTypes;
    // One renderer material per kind, shared by every tile of it.
    std::map<TileTypeRef, std::shared_ptr<engine::Material>> m_materials;
};

} // namespace Zanto::Vantor
