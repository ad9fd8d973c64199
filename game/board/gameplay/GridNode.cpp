/*
 * Keeps one board cell's stack of tiles, bottom first, together with the node state that the rest
 * of the board reads. Tiles come in through AddTile or ReplaceStack and leave through the taking,
 * clean-up and destroying methods, which switch the state to EMPTY once the list has run out. The
 * destroying coroutines remove tiles one at a time and look at the list again after each wait,
 * because other code may change it meanwhile. DestroyTopSimilarStack also leaves its neighbour
 * blockers in a member, from which BlastFx takes them to launch the projectiles.
 */
#include "game/board/gameplay/GridNode.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/BoardEffects.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/BombBlocker.h"
#include "game/board/gameplay/IceBlocker.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"

#include <algorithm>

namespace Zanto::Vantor {
namespace {

bool IsBlockerKind(const TileBase& tile) {
    return tile.TileType() && tile.TileType()->isBlocker;
}

} // namespace

// The cast of a null top gives null, so empty cells and holes are not bombs.
bool GridNode::IsBomb() const {
    return dynamic_cast<BombBlocker*>(GetTopTile()) != nullptr;
}

// Only forgets the tiles: they are not destroyed, and the node state stays as it was.
void GridNode::InitializeNode(glm::ivec3 gridCoordinates) {
    m_tiles.clear();
    m_gridCoordinates = gridCoordinates;
}

// SPAWNER is final: once a cell has it, each later switch is ignored and merely hides the plate. A
// HOLE can still be switched to another state.
void GridNode::SwitchNodeState(Vantor::NodeState nodeState) {
    if (m_nodeState == Vantor::NodeState::SPAWNER) {
        ShowPlate(false);
        return;
    }
    m_nodeState = nodeState;
    ShowPlate(nodeState != Vantor::NodeState::HOLE && nodeState != Vantor::NodeState::SPAWNER);
}

void GridNode::ShowPlate(bool show) {
    if (engine::GameObject* plate = visual.Get()) plate->SetActive(show);
}

// A hole reports no top even if its list holds tiles, and the methods built on this one inherit
// that.
TileBase* GridNode::GetTopTile() const {
    if (m_nodeState == Vantor::NodeState::HOLE || m_tiles.empty()) return nullptr;
    return m_tiles.back().Get();
}

TileTypeRef GridNode::GetTopTileType() const {
    const TileBase* top = GetTopTile();
    return top ? top->TileType() : nullptr;
}

// Counts the run of one type from the top down: red, blue, red, red from the bottom gives 2. A
// null tile ends the run, so a null top gives 0.
int GridNode::StackFillCount() const {
    if (m_tiles.empty()) return 0;
    const TileBase* top = m_tiles.back().Get();
    const TileTypeRef kind = top ? top->TileType() : nullptr;
    int count = 0;
    for (auto it = m_tiles.rbegin(); it != m_tiles.rend(); ++it) {
        const TileBase* tile = it->Get();
        if (!tile || tile->TileType() != kind) break;
        ++count;
    }
    return count;
}

std::vector<TileTypeRef> GridNode::GetTileTypesInStack() const {
    std::vector<TileTypeRef> kinds;
    AppendTileTypesInStack(kinds);
    return kinds;
}

void GridNode::AppendTileTypesInStack(std::vector<TileTypeRef>& out) const {
    if (m_nodeState != Vantor::NodeState::FILLED) return;
    // Duplicates are looked for only from here on, so each cell adds its own kinds: if `out`
    // already holds red, a stack of red, blue, red makes it red, red, blue. An index is kept
    // because push_back can invalidate iterators.
    const std::size_t first = out.size();
    for (const auto& ref : m_tiles) {
        const TileBase* tile = ref.Get();
        if (!tile) continue;
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), tile->TileType()) ==
            out.end())
            out.push_back(tile->TileType());
    }
}

// Returns a copy, so callers can walk it while the tiles' own callbacks change the cell's list.
GridNode::TileList GridNode::GetAllPiecesNoClear() const {
    if (m_nodeState == Vantor::NodeState::HOLE) return {};
    return m_tiles;
}

float GridNode::GetBlockerDelay() const {
    if (const auto* blocker = dynamic_cast<const Blocker*>(GetTopTile())) return blocker->DestroyDelay();
    return 0.0f;
}

bool GridNode::IsPowerUpPlacable() const {
    return !m_tiles.empty() && m_nodeState != Vantor::NodeState::HOLE;
}

// Not a pure query: asking a blocked cell also runs OnSelected on it. A bomb on top answers true
// before the blocked and busy checks.
bool GridNode::IsInteractable() {
    if (IsBomb()) {
        DebugsController::Send("GOT HERE");
        return true;
    }
    // A blocker plays its refusal when touched.
    if (m_nodeState == Vantor::NodeState::BLOCKED) OnSelected();
    return !m_tiles.empty() && m_nodeState != Vantor::NodeState::BLOCKED &&
           m_nodeState != Vantor::NodeState::HOLE && !m_isBusy;
}

bool GridNode::CanAddTile(const TileBase& tile) const {
    return !Contains(tile);
}

bool GridNode::Contains(const TileBase& tile) const {
    return std::any_of(m_tiles.begin(), m_tiles.end(), [&](const auto& t) { return t.Get() == &tile; });
}

// Leaves the node state alone, so callers must switch to EMPTY themselves when the last tile goes.
void GridNode::Erase(const TileBase& tile) {
    std::erase_if(m_tiles, [&](const auto& t) { return t.Get() == &tile; });
}

// Does not look for duplicates; CanAddTile answers that beforehand. The state follows the newest
// tile, so a blocker put on a coloured stack makes the cell BLOCKED. The tile is not moved: the
// result is its offset in the stack, so with a step of 0.2 the third tile gets 0.4 upwards.
glm::vec3 GridNode::AddTile(TileBase& tile) {
    m_tiles.emplace_back(&tile);
    tile.SetNode(this);
    tile.GetTransform().SetParent(&GetTransform(), true);
    tile.OnDeselected();
    SwitchNodeState(IsBlockerKind(tile) ? Vantor::NodeState::BLOCKED : Vantor::NodeState::FILLED);
    const float step = BoardSettings::Current().pieceStackHeight;
    return glm::vec3(0.0f, 1.0f, 0.0f) * step * static_cast<float>(m_tiles.size() - 1);
}

// A tile that is not in this cell is ignored, so a late call cannot turn the state to EMPTY.
void GridNode::RemoveTile(TileBase& tile) {
    if (!Contains(tile)) return;
    Erase(tile);
    if (m_tiles.empty()) SwitchNodeState(Vantor::NodeState::EMPTY);
}

GridNode::TileList GridNode::GetAllPieces() {
    if (m_nodeState == Vantor::NodeState::HOLE) return {};
    TileList taken = std::move(m_tiles);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    m_tiles.clear();
    SwitchNodeState(Vantor::NodeState::EMPTY);
    return taken;
}

GridNode::TileList GridNode::GetAllTopSimilarPieces(const TileTypeRef& tileType) {
    TileList taken;
    if (m_nodeState == Vantor::NodeState::HOLE) return taken;
    // With a bomb on top the bomb stays and the run is read under it.
    const std::size_t offset = IsBomb() ? 2 : 1;
    // Takes the run from the top down. With blue, red, red, bomb and offset 2, indexes 2 and 1 are
    // taken and blue stops the loop. The bomb itself is never reached, since the loop ends when
    // only one tile is left.
    while (m_tiles.size() >= offset) {
        const std::size_t index = m_tiles.size() - offset;
        const TileBase* tile = m_tiles[index].Get();
        if (!tile || tile->TileType() != tileType) break;
        taken.push_back(m_tiles[index]);
        m_tiles.erase(m_tiles.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (m_tiles.empty())
        SwitchNodeState(Vantor::NodeState::EMPTY);
    else
        ScheduleDeStack();
    return taken;
}

void GridNode::ScheduleDeStack() {
    // Refs rather than raw pointers, because the cell or the tile may be gone when the delay ends;
    // the callback tests both.
    engine::Ref<GridNode> self(this);
    engine::Ref<TileBase> top(GetTopTile());
    AwaitExtensions::DelayCallback(BoardSettings::Current().pieceJumpDuration, [self, top] {
        // Only if it is still this cell's top: by now a merge may have put tiles on it or taken it away.
        if (self && top && self->GetTopTile() == top.Get()) top->OnDeStack();
    });
}

// The old tiles are dropped from the list, not destroyed. The state is switched tile by tile, so
// the last non-null one, the top, decides it; an empty list switches nothing.
void GridNode::ReplaceStack(TileList tiles) {
    m_tiles.clear();
    m_tiles = std::move(tiles);
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        TileBase* tile = m_tiles[i].Get();
        if (!tile) continue;
        tile->SetNode(this);
        tile->GetTransform().SetParent(&GetTransform(), true);
        SwitchNodeState(IsBlockerKind(*tile) ? Vantor::NodeState::BLOCKED : Vantor::NodeState::FILLED);
    }
}

// Touches coloured stacks only, so blocked cells keep their tiles. The list is emptied before the
// tiles are destroyed, so code that looks at the cell during DestroyTile no longer finds them.
void GridNode::CleanUp() {
    if (m_nodeState != Vantor::NodeState::FILLED) return;
    const TileList tiles = std::move(m_tiles);
    m_tiles.clear();
    for (const auto& ref : tiles)
        if (TileBase* tile = ref.Get()) tile->DestroyTile();
    SwitchNodeState(Vantor::NodeState::EMPTY);
}

void GridNode::OnSelected() {
    for (const auto& ref : GetAllPiecesNoClear())
        if (TileBase* tile = ref.Get()) tile->OnSelected();
    OnboardingSelectEvent.Invoke();
}

void GridNode::OnDeselected() {
    for (const auto& ref : GetAllPiecesNoClear())
        if (TileBase* tile = ref.Get()) tile->OnDeselected();
    OnboardingDeselectEvent.Invoke();
}

void GridNode::HighLightPieces(bool startHeighlight, bool isMainNode) {
    for (const auto& ref : GetAllPiecesNoClear())
        if (TileBase* tile = ref.Get()) tile->OnHighlight(startHeighlight, isMainNode);
}

// Destroys the run of equal tiles on top, one every `destroyPieceDelay`, and leaves what lies
// below. BlastFx runs in the loop if another kind stops the run, or after it if the stack is used
// up; with nothing destroyed it does not run.
engine::Task<> GridNode::DestroyTopSimilarStack(float destroyDuration, float destroyPieceDelay,
                                                float stackCollectedCheck,
                                                std::optional<BlockerList> neighbourBlockers,
                                                std::function<void()> feedbackCallBack) {
    engine::Ref<TileBase> lastDestroyedTile;
    int stackHeight = 0;
    // Our own copy: the board goes on marking blockers for other blasts while this one waits.
    if (neighbourBlockers) m_neighbourBlockers = std::move(*neighbourBlockers);
    co_await AwaitExtensions::Seconds(stackCollectedCheck);

    if (!m_tiles.empty()) {
        // Fixed once, after the first wait, so a tile of another kind arriving later ends the run
        // instead of redefining it.
        const TileTypeRef kind = m_tiles.back() ? m_tiles.back()->TileType() : nullptr;
        std::ptrdiff_t i = static_cast<std::ptrdiff_t>(m_tiles.size()) - 1;
        // The list is read afresh at every step: it may have shrunk while we waited.
        while (!m_tiles.empty()) {
            // Pulls the index back into a list that shrank during the wait: 4 becomes 2 when three
            // tiles are left.
            i = std::min(i, static_cast<std::ptrdiff_t>(m_tiles.size()) - 1);
            if (i < 0) break;
            engine::Ref<TileBase> tile = m_tiles[static_cast<std::size_t>(i)];
            if (tile && tile->TileType() == kind) {
                tile->OnMatch();
                tile->PlaySoundAndHaticForDestroy();
                Erase(*tile);
                lastDestroyedTile = tile;
                ++stackHeight;
                // The tile has already left the list, but its object stays active for
                // `destroyDuration`. The callback holds a Ref and tests it, as the tile may be
                // gone by then.
                AwaitExtensions::DelayCallback(destroyDuration, [tile] {
                    if (tile) tile->DeactivateTile();
                });
                co_await AwaitExtensions::Seconds(destroyPieceDelay);
                --i;
                continue;
            }
            if (lastDestroyedTile) {
                if (feedbackCallBack) feedbackCallBack();
                co_await BlastFx(destroyDuration, destroyPieceDelay, lastDestroyedTile, stackHeight);
            }
            break;
        }
    }

    // For an emptied cell this and the switch to EMPTY come before BlastFx is awaited, so the cell
    // is free again while the projectiles fly.
    m_isBusy = false;
    if (m_tiles.empty()) {
        SwitchNodeState(Vantor::NodeState::EMPTY);
        if (lastDestroyedTile) {
            if (feedbackCallBack) feedbackCallBack();
            co_await BlastFx(destroyDuration, destroyPieceDelay, lastDestroyedTile, stackHeight);
        }
    } else if (TileBase* top = GetTopTile()) {
        top->OnDeStack();
    }
    co_await AwaitExtensions::Seconds(destroyPieceDelay);
}

// Plays the blast of the last destroyed tile, then sends one projectile to each stored neighbour
// blocker except bombs. The height only goes to the tile's own effect; DestroyStack passes 0.
engine::Task<> GridNode::BlastFx(float /*destroyDuration*/, float destroyPieceDelay,
                                 engine::Ref<TileBase> tileBase, int stackHeight) {
    co_await AwaitExtensions::Seconds(destroyPieceDelay);
    if (tileBase) tileBase->BlastFx(stackHeight);
    if (m_neighbourBlockers.empty()) co_return;

    const GameplaySettingSO& settings = BoardSettings::Current();
    const TileTypeRef colour = tileBase ? tileBase->TileType() : nullptr;
    const glm::vec3 from = GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    float wait = 0.0f;
    // Moved to a local list and cleared, so a second BlastFx on this cell cannot launch the same
    // hits again.
    const BlockerList blockers = std::move(m_neighbourBlockers);
    m_neighbourBlockers.clear();
    for (const auto& ref : blockers) {
        Blocker* blocker = ref.Get();
        if (!blocker || dynamic_cast<BombBlocker*>(blocker)) continue;
        // The last blocker of the list sets the wait, as the designers tuned it.
        wait = blocker->DestroyDelay() + settings.blockerProjectileMoveTime;
        // Remembered at launch for comparison on arrival: if it was 3 and is now 4, the blast
        // effect still plays but no damage is done.
        const std::uint32_t life = blocker->PoolReturns();
        const glm::vec3 to = blocker->GetTransform().Position();
        BoardEffects::FlyBlockerProjectile(
            from, to, colour, settings.blockerProjectileMoveTime, [ref, life, colour] {
                Blocker* hit = ref.Get();
                if (!hit) return;
                BoardEffects::PlayEffect("ProjectileBlast", hit->GetTransform().Position(), colour);
                // The hit follows the blocker wherever it fell meanwhile; one that went back to the pool
                // since the launch is another blocker now (maybe dealt again elsewhere) and is spared.
                if (hit->PoolReturns() == life) hit->OnDamage(1);
            });
    }
    co_await AwaitExtensions::Seconds(wait);
}

// Clears the cell for power-ups. A blocker on top takes one damage and shields the tiles under it;
// without one, all tiles go regardless of kind. An empty cell finishes at once, without the
// closing wait.
engine::Task<> GridNode::DestroyStack(float destroyDuration, float destroyPieceDelay) {
    engine::Ref<TileBase> lastDestroyedTile;
    if (m_tiles.empty()) co_return;
    const GameplaySettingSO& settings = BoardSettings::Current();
    float delay = destroyDuration;
    if (auto* blocker = dynamic_cast<Blocker*>(GetTopTile())) {
        delay = dynamic_cast<IceBlocker*>(blocker) ? settings.iceBlockerDestroyDelay
                                                   : settings.blockerDestroyDelay;
        blocker->OnDamage(1);
    } else {
        // The tile is popped before any wait, so two runs on the same cell share out the tiles and
        // none is destroyed twice. Tiles added during the waits go as well.
        while (!m_tiles.empty()) {
            engine::Ref<TileBase> tile = m_tiles.back();
            m_tiles.pop_back();
            if (!tile) continue;
            tile->OnMatch();
            tile->PlaySoundAndHaticForDestroy();
            lastDestroyedTile = tile;
            AwaitExtensions::DelayCallback(destroyDuration, [tile] {
                if (tile) tile->DeactivateTile();
            });
            if (destroyPieceDelay > 0.0f) co_await AwaitExtensions::Seconds(destroyPieceDelay);
        }
    }
    // Also true if the damage above emptied the cell; then there is no destroyed tile and BlastFx
    // is skipped, but the state still becomes EMPTY.
    if (m_tiles.empty()) {
        if (lastDestroyedTile) BlastFx(destroyDuration, destroyPieceDelay, lastDestroyedTile, 0).Forget();
        SwitchNodeState(Vantor::NodeState::EMPTY);
    }
    // Comes on top of the pauses between tiles: four tiles at 0.1 with a duration of 0.3 take
    // about 0.7 seconds.
    co_await AwaitExtensions::Seconds(delay);
}

// The shuffle's counterpart of CleanUp, again for FILLED cells only. The wait at the end applies
// to every cell, even one with nothing to clear.
engine::Task<> GridNode::CleanUpWithDelay() {
    if (m_nodeState == Vantor::NodeState::FILLED) {
        const TileList tiles = std::move(m_tiles);
        m_tiles.clear();
        for (const auto& ref : tiles) {
            if (TileBase* tile = ref.Get()) {
                tile->OnShuffle();
                tile->DestroyTileWithDelay();
            }
        }
        SwitchNodeState(Vantor::NodeState::EMPTY);
    }
    co_await AwaitExtensions::Seconds(BoardSettings::Current().shuffleDelayPerStack);
}

} // namespace Zanto::Vantor
