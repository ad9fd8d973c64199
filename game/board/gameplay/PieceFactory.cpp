/*
 * Hands out board tiles by kind, taking a waiting one from that kind's queue before building a new
 * one from its template. The typed getters pass their spawn method to Get, which runs it when the
 * queue yields no live tile. ReturnPiece closes the circle, and each tile's m_inPool flag has to
 * agree with its place in a queue, or tiles would be lost or handed out twice.
 */
#include "game/board/gameplay/PieceFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/HolePiece.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/Powerup.h"

#include <algorithm>

namespace Zanto::Vantor {

void PieceFactory::Initialize(std::shared_ptr<const GameplaySettingSO> gameplaySetting,
                              std::vector<TileTypeRef> selectedTileTypes) {
    m_gameplaySetting = std::move(gameplaySetting);
    m_selectedTileTypes = std::move(selectedTileTypes);
    // The flag is cleared on tiles that are about to be forgotten. If it stayed set, ReturnPiece
    // would take such a tile for one already queued and ignore it.
    for (auto& [kind, queue] : m_boardPieces)
        for (auto& tile : queue)
            if (tile) tile->m_inPool = false;
    m_boardPieces.clear();
}

// The cast yields null both when no tile could be made and when the template's tile component is
// of another class, so callers have to check the result.
Piece* PieceFactory::GetPiece(const TileTypeRef& tileType) {
    return dynamic_cast<Piece*>(Get(tileType, &PieceFactory::SpawnPiece));
}

Blocker* PieceFactory::GetBlocker(const TileTypeRef& tileType) {
    return dynamic_cast<Blocker*>(Get(tileType, &PieceFactory::SpawnBlocker));
}

Blocker* PieceFactory::GetBomb(const TileTypeRef& tileType) {
    return dynamic_cast<Blocker*>(Get(tileType, &PieceFactory::SpawnBomb));
}

HolePiece* PieceFactory::GetHole() {
    const TileTypeRef kind = m_gameplaySetting ? m_gameplaySetting->HoleType() : nullptr;
    return dynamic_cast<HolePiece*>(Get(kind, &PieceFactory::SpawnHoleOf));
}

Piece* PieceFactory::GetRandomPiece() {
    if (m_selectedTileTypes.empty()) return nullptr;
    // The draw is used directly as an index, which relies on Range leaving out its upper bound:
    // four colours give 0 to 3.
    const int pick = engine::Random::Range(0, static_cast<int>(m_selectedTileTypes.size()));
    return GetPiece(m_selectedTileTypes[static_cast<std::size_t>(pick)]);
}

TileBase* PieceFactory::Get(const TileTypeRef& tileType, Spawner spawn) {
    TileBase* tile = nullptr;
    auto& queue = m_boardPieces[tileType];
    // Queue entries are weak references, so a tile destroyed while waiting comes back as null and
    // is dropped until a live one turns up.
    while (!tile && !queue.empty()) {
        tile = queue.front().Get();
        queue.pop_front();
    }
    if (tile) {
        // A reused tile does not go through Initialize again. State such as health therefore has
        // to be restored before the tile is returned, as Powerup::DeactivateTile does.
        tile->m_inPool = false;
    } else {
        tile = (this->*spawn)(tileType);
        if (!tile) return nullptr;
        tile->Initialize(*this);
    }
    // Applied to new and reused tiles alike, because an earlier use may have left the tile
    // inactive or scaled.
    tile->GetGameObject().SetActive(true);
    tile->GetTransform().SetLocalScale(glm::vec3(1.0f));
    return tile;
}

// Gives SpawnHole the signature Get expects. The kind is ignored since the settings hold a single
// hole template.
TileBase* PieceFactory::SpawnHoleOf(const TileTypeRef& /*holeType*/) {
    return SpawnHole();
}

void PieceFactory::ReturnPiece(TileBase& tile) {
    auto& queue = m_boardPieces[tile.TileType()];
    // Returned twice (two removals racing for one tile): queue it once, or it would be handed out twice.
    if (tile.m_inPool) return;
    // The tile now hangs under the factory. Get does not change the parent, so whoever takes the
    // tile next has to attach it to its cell.
    tile.GetTransform().SetParent(&GetTransform(), true);
    tile.m_inPool = true;
    queue.emplace_back(&tile);
}

int PieceFactory::PooledCount(const TileTypeRef& tileType) const {
    // Uses find because operator[] would create an empty queue for a kind that was merely asked
    // about. Tiles destroyed while waiting are still counted until Get drops them.
    const auto it = m_boardPieces.find(tileType);
    return it == m_boardPieces.end() ? 0 : static_cast<int>(it->second.size());
}

TileBase* PieceFactory::SpawnPiece(const TileTypeRef& tileType) {
    return m_gameplaySetting ? Spawn(GameplaySettingSO::FindTemplate(m_gameplaySetting->pieces, tileType))
                             : nullptr;
}

TileBase* PieceFactory::SpawnBlocker(const TileTypeRef& tileType) {
    return m_gameplaySetting ? Spawn(GameplaySettingSO::FindTemplate(m_gameplaySetting->blockers, tileType))
                             : nullptr;
}

TileBase* PieceFactory::SpawnBomb(const TileTypeRef& tileType) {
    return m_gameplaySetting ? Spawn(GameplaySettingSO::FindTemplate(m_gameplaySetting->bombs, tileType))
                             : nullptr;
}

TileBase* PieceFactory::SpawnHole() {
    if (!m_gameplaySetting || !m_gameplaySetting->holePiece) return nullptr;
    return Spawn(&*m_gameplaySetting->holePiece);
}

TileBase* PieceFactory::Spawn(const TileTemplate* entry) {
    if (!entry) return nullptr;
    engine::GameObject* object = engine::Instantiate(entry->templateName, nullptr);
    if (!object) return nullptr;
    TileBase* tile = object->GetComponent<TileBase>();
    if (!tile) {
        engine::Log::Error("The tile template '" + entry->templateName + "' has no tile component.");
        // The object already exists in the scene at this point, so it is destroyed before giving
        // up.
        engine::Destroy(*object);
        return nullptr;
    }
    tile->tileType = entry->tileType;
    if (auto material = MaterialOf(entry->tileType))
        for (engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->SetSharedMaterial(material);
    if (auto* blocker = dynamic_cast<Blocker*>(tile)) {
        // Health has to be written before Initialize runs: Powerup::Initialize, for one, copies it
        // into currentHealth, and a later write would leave the tile at its default.
        blocker->health = entry->health;
        blocker->actAsHole = entry->actAsHole;
    } else if (auto* powerup = dynamic_cast<Powerup*>(tile)) {
        powerup->health = entry->health;
        powerup->actAsHole = entry->actAsHole;
    }
    return tile;
}

std::shared_ptr<engine::Material> PieceFactory::MaterialOf(const TileTypeRef& tileType) {
    if (!tileType || !tileType->pieceMaterial) return nullptr;
    // The clone is made on first use and then shared by the kind, so the asset's own material is
    // not the one placed on renderers.
    auto& material = m_materials[tileType];
    if (!material) material = tileType->pieceMaterial->Clone();
    return material;
}

} // namespace Zanto::Vantor
