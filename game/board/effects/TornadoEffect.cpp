/*
 * Regroups the board's stacks in three passes between a start delay and an after delay. The first
 * pass sorts the occupied cells by top kind, the second lifts their stacks into one flat list, and
 * the third deals that list back and slides the tiles into place. Each pass reads what the one
 * before it left in m_typeToNodes or m_stackList, so they work only in this order.
 */
#include "game/board/effects/TornadoEffect.h"

#include "engine/tween/Tween.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"

#include <algorithm>

namespace Zanto::Vantor {
namespace {

// Both the gathering and the dealing pass use this test, so they agree on which cells take part.
bool Occupied(const GridNode& node) {
    return node.NodeState() == NodeState::FILLED || node.NodeState() == NodeState::BLOCKED;
}

} // namespace

TornadoEffect::TornadoEffect(const GridNodeArray& gridNodes,
                             std::shared_ptr<const GameplaySettingSO> gameplaySetting)
    : m_gridNodes(&gridNodes), m_gameplaySetting(std::move(gameplaySetting)) {
    // With default settings standing in for missing ones, the later steps can read them without a
    // null check.
    if (!m_gameplaySetting) m_gameplaySetting = std::make_shared<const GameplaySettingSO>();
}

engine::Task<> TornadoEffect::PerformAction() {
    // The settings outlive the call even if the effect object does not.
    const std::shared_ptr<const GameplaySettingSO> settings = m_gameplaySetting;
    co_await AwaitExtensions::Seconds(settings->tornadoStartDelay);
    PopulateTypeToNodeDictionary();
    ArrangeTiles();
    engine::Task<> moving = MoveTiles();
    co_await moving;
    co_await AwaitExtensions::Seconds(settings->tornadoAfterDelay);
}

void TornadoEffect::PopulateTypeToNodeDictionary() {
    m_typeToNodes.clear();
    for (int z = 0; z < m_gridNodes->Height(); ++z)
        for (int x = 0; x < m_gridNodes->Width(); ++x) {
            GridNode* node = (*m_gridNodes)(x, z).Get();
            if (!node || !Occupied(*node)) continue;
            const TileTypeRef kind = node->GetTopTileType();
            // A linear search over a vector keeps the kinds in first-met order, which a sorted or
            // hashed map would lose. Top kinds A, B, A, B in scan order give A with cells 1 and 3,
            // then B with cells 2 and 4.
            auto it = std::find_if(m_typeToNodes.begin(), m_typeToNodes.end(),
                                   [&kind](const auto& entry) { return entry.first == kind; });
            if (it == m_typeToNodes.end()) it = m_typeToNodes.insert(m_typeToNodes.end(), {kind, {}});
            it->second.emplace_back(node);
        }
}

void TornadoEffect::ArrangeTiles() {
    m_stackList.clear();
    for (const auto& [kind, nodes] : m_typeToNodes)
        for (const auto& ref : nodes) {
            GridNode* node = ref.Get();
            if (!node) continue;
            // The stack is stored before the cell is emptied, as the list is then what holds it
            // until MoveTiles deals it out.
            m_stackList.push_back(node->Tiles());
            node->ReplaceStack({});
        }
}

engine::Task<> TornadoEffect::MoveTiles() {
    const std::shared_ptr<const GameplaySettingSO> settings = m_gameplaySetting;
    std::size_t index = 0;
    for (int z = 0; z < m_gridNodes->Height(); ++z)
        for (int x = 0; x < m_gridNodes->Width(); ++x) {
            GridNode* node = (*m_gridNodes)(x, z).Get();
            // The cells emptied by ArrangeTiles kept their state, so the same cells are dealt to.
            if (!node || !Occupied(*node) || index >= m_stackList.size()) continue;
            node->ReplaceStack(m_stackList[index]);
            for (const auto& tileRef : m_stackList[index]) {
                TileBase* tile = tileRef.Get();
                if (!tile) continue;
                engine::Transform& transform = tile->GetTransform();
                // Only x and z go to 0, the middle of the parent; keeping y leaves each tile at
                // its own height in the stack.
                const glm::vec3 target(0.0f, transform.LocalPosition().y, 0.0f);
                engine::Tween tween =
                    engine::Tween::LocalMove(transform, target, settings->tornadoArrangeDuration);
                tween.SetEase(settings->tornadoEffectTween);
            }
            ++index;
        }
    // The slides all start in the same pass with the same duration, so one wait covers them.
    co_await AwaitExtensions::Seconds(settings->tornadoArrangeDuration);
}

} // namespace Zanto::Vantor
