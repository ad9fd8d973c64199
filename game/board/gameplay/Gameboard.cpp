/*
 * Builds a level's board, keeps its energy and answers searches over its cells.
 * InitializeGameboard stores the settings and the level, makes the helpers and starts CreateGrid,
 * which fills one array with the playable rows plus a spawner row on top. TavroBoardCreation may
 * then put stacks into the spawners and let gravity drop them row by row. Width and Height cover
 * the playable rows only, while the array's own Height counts the spawner row too, so the bound a
 * loop uses decides whether spawners take part.
 */
#include "game/board/gameplay/Gameboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/HolePiece.h"
#include "game/board/gameplay/MergeSearch.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/gameplay/StackSplit.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/utils/GridUtils.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/windows/VantorInGameScreenWindow.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zanto::Vantor {

void Gameboard::InitializeGameboard(std::shared_ptr<const GameplaySettingSO> gameplaySetting,
                                    std::shared_ptr<const LevelDataSO> levelData,
                                    engine::Ref<PieceFactory> pieceFactory, bool trueRand) {
    m_blockersToDamage.clear();
    // Missing settings are replaced by defaults, so m_gameplaySetting is never null after this and
    // the other methods read it without a test.
    m_gameplaySetting =
        gameplaySetting ? std::move(gameplaySetting) : std::make_shared<const GameplaySettingSO>();
    m_levelData = std::move(levelData);
    m_pieceFactory = std::move(pieceFactory);
    if (!m_levelData) {
        engine::Log::Error("[Gameboard] No level to build the board from.");
        return;
    }
    // The rig system and the gravity effect must exist before CreateGrid starts:
    // TavroBoardCreation returns at once without gravity, and it asks the rig system for a match
    // when its last row is done.
    m_rigSystem = std::make_unique<RigSystemNew>(m_levelData, m_gameplaySetting);
    if (!trueRand) m_movesPossibleOnStart = m_levelData->movesPossibleAtStart;
    gravityEffect = std::make_unique<GravityEffect>(m_gameplaySetting);
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetOrthographicSize(m_levelData->cameraSize);
    // Runs up to its first wait before returning, so the array already holds its cells when the
    // blocker search below receives it.
    CreateGrid(trueRand).Forget();
    // The Vantor:: prefix picks the class, because inside Gameboard the plain name means the
    // method GetNeighbourBlockers.
    m_getNeighbourBlockers =
        std::make_unique<Vantor::GetNeighbourBlockers>(m_gridNodes, m_levelData->width, m_levelData->height);
    m_stackPiecesTask = std::make_unique<StackPiecesTask>(m_gameplaySetting);
    m_remainingEnergy = m_levelData->energyStartCount;
}

// Covers the spawner row as well, at z equal to the level's height. Gives null outside the array
// and for a cell that no longer exists, so callers test the result.
GridNode* Gameboard::NodeAt(int x, int z) const {
    return m_gridNodes.InBounds(x, z) ? m_gridNodes(x, z).Get() : nullptr;
}

// Makes the cell from the template, or a bare one if the template name is empty, cannot be
// instantiated or has no GridNode. Either way the caller gets a valid cell at the given world
// position.
GridNode& Gameboard::CreateCell(int x, int z, glm::vec3 position) {
    engine::GameObject* object = nullptr;
    if (!m_gameplaySetting->gridNodeTemplate.empty())
        object = engine::Instantiate(m_gameplaySetting->gridNodeTemplate, &GetTransform(), position);
    GridNode* node = object ? object->GetComponent<GridNode>() : nullptr;
    if (!node) {
        // The board must still have a cell here, or every search and fall would meet a hole in the array.
        engine::Log::Error("[Gameboard] The cell template '" + m_gameplaySetting->gridNodeTemplate +
                           "' gives no GridNode; using a bare cell.");
        // A template object without a GridNode is removed, so that it does not stay on the board
        // beside the bare cell.
        if (object) engine::Destroy(*object);
        object = &engine::GameObject::Create("NODE", &GetTransform());
        node = &object->AddComponent<GridNode>();
    }
    engine::Transform& transform = object->GetTransform();
    // Set here for both cases, because the bare cell was created without a position. The rotation
    // below is the identity, with w first.
    transform.SetPosition(position);
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object->SetName(fmt::format("NODE[{0},{1}]", x, z));
    node->InitializeNode({x, 0, z});
    return *node;
}

engine::Task<> Gameboard::CreateGrid(bool trueRand) {
    if (!m_levelData) co_return;
    const LevelDataSO& level = *m_levelData;
    // Has to happen before the cells are laid out, because each cell's position adds the board's
    // own.
    if (level.gridForcedCenter.y > 0.0f) {
        // The y component only switches the shift on.
        GetTransform().SetPosition(GetTransform().Position() +
                                   glm::vec3(level.gridForcedCenter.x, 0.0f, level.gridForcedCenter.z));
    }
    SwitchBoardState(BoardState::BUSY);
    const int width = level.width;
    const int height = level.height;
    // Cells are made only while the array is empty; a later call keeps the ones it finds.
    if (m_gridNodes.Empty()) {
        boardHeightIncludingSpawners = height + 1;
        // One row more than the level's height: a level 8 high gets rows 0 to 8, of which 0 to 7
        // are playable and row 8 holds the spawners. m_creationArray has no spawner row.
        m_gridNodes = GridNodeArray(width, height + 1);
        m_creationArray = Array2D<TileTypeRef>(width, height);
        for (int z = 0; z <= height; ++z)
            for (int x = 0; x < width; ++x) {
                const glm::vec3 position =
                    GridUtils::CalculateWorldPosition(x, z, level.cellSize, level.offset, width, height + 1) +
                    GetTransform().Position();
                GridNode& node = CreateCell(x, z, position);
                m_gridNodes(x, z) = engine::Ref<GridNode>(node);
                if (z == height)
                    node.SwitchNodeState(NodeState::SPAWNER);
                else
                    // Drawn for every cell in this order even though nothing reads it: the level's colour
                    // source must be where the rest of the set-up expects it.
                    m_creationArray(x, z) = level.GetRandomTileType(trueRand);
            }
    }
    m_getNeighbourPieces = std::make_unique<GetNeighbourPieces>(m_gridNodes, width, height);
    // The list must have exactly one entry per playable cell, 48 for a board of 6 by 8. With any
    // other size no stacks are built here and the board goes straight to IDLE.
    if (useTavroGen &&
        level.newGridData.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        co_await TavroBoardCreation();
    SwitchBoardState(BoardState::IDLE);
}

// Builds the start layout from the bottom row up. The first kind in a cell's list decides its
// path: a hole goes directly into its own cell, while other kinds start in the spawner of that
// column and fall. Cells without an entry or with an empty list are skipped.
engine::Task<> Gameboard::TavroBoardCreation() {
    if (!m_levelData || !gravityEffect) co_return;
    const LevelDataSO& level = *m_levelData;
    const int width = level.width;
    const int height = level.height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const NewGridNodeData* entry = level.NodeByCoordinate({x, y});
            if (!entry || entry->pieceTypes.empty()) continue;
            const TileTypeRef& first = entry->pieceTypes.front();
            if (first && first->isHole && !first->isBlocker) {
                GridNode* cell = NodeAt(x, y);
                if (!cell) continue;
                if (PieceFactory* pool = m_pieceFactory.Get())
                    if (HolePiece* hole = pool->GetHole()) {
                        cell->AddTile(*hole);
                        hole->GetTransform().SetLocalPosition(glm::vec3(0.0f));
                    }
                // Set even when the pool gave no hole tile, so the cell's state does not depend on
                // the pool.
                cell->SwitchNodeState(NodeState::HOLE);
            } else if (GridNode* spawner = NodeAt(x, height)) {
                SpawnPiece(*spawner, entry->pieceTypes);
            }
        }
        // The row just built drops from the spawners into the lowest free cells of its columns.
        gravityEffect->ApplyGravity(width, height + 1, m_gridNodes, true).Forget();
        // Gravity was started without awaiting, so spawnDelay alone sets the time between rows,
        // not the length of the fall.
        co_await AwaitExtensions::Seconds(m_gameplaySetting->spawnDelay);
    }
    // Asked only after the last row, when the whole layout is in the array. The warning is shown
    // when no match is possible and cleared otherwise.
    ActivateUsePowerUp(!m_rigSystem->IsAnyMatchPossible(m_gridNodes));
}

// Takes the layout by value, because the work goes on across waits and fills in empty lists. A
// cell with a list becomes a stack, and an empty list first gets one random kind. A cell with no
// list at all falls back on the level's gridData, which gives a hole, a single blocker or a single
// piece.
engine::Task<> Gameboard::AssetBoardCreation(StartLayout layout) {
    if (!m_levelData || !gravityEffect) co_return;
    const LevelDataSO& level = *m_levelData;
    const int spawnerRow = level.height;
    for (int z = 0; z < layout.Height(); ++z) {
        for (int x = 0; x < layout.Width(); ++x) {
            GridNode* spawner = NodeAt(x, spawnerRow);
            auto& list = layout(x, z);
            if (list) {
                if (list->empty()) list->push_back(level.GetRandomTileType(false));
                if (spawner) SpawnPiece(*spawner, *list);
                continue;
            }
            const int index = GridUtils::Convert2DTo1D_AlongY({x, z}, level.width);
            if (index < 0 || static_cast<std::size_t>(index) >= level.gridData.size()) continue;
            const TileTypeRef& kind = level.gridData[static_cast<std::size_t>(index)].pieceType;
            PieceFactory* pool = m_pieceFactory.Get();
            if (!kind || !pool) continue;
            if (kind->isHole) {
                GridNode* cell = NodeAt(x, z);
                if (!cell) continue;
                if (HolePiece* hole = pool->GetHole()) {
                    cell->AddTile(*hole);
                    hole->GetTransform().SetLocalPosition(glm::vec3(0.0f));
                }
                cell->SwitchNodeState(NodeState::HOLE);
            } else if (spawner) {
                // The casts give both branches one type, since a blocker pointer and a piece
                // pointer do not convert to each other.
                TileBase* tile = kind->isBlocker ? static_cast<TileBase*>(pool->GetBlocker(kind))
                                                 : static_cast<TileBase*>(pool->GetPiece(kind));
                if (tile) {
                    spawner->AddTile(*tile);
                    tile->GetTransform().SetLocalPosition(glm::vec3(0.0f));
                }
            }
        }
        gravityEffect->ApplyGravity(level.width, level.height + 1, m_gridNodes, true).Forget();
        co_await AwaitExtensions::Seconds(m_gameplaySetting->spawnDelay);
    }
}

// The first kind decides what is built. A blocker is placed as a single tile and the rest of the
// list is ignored; a null kind or a hole places nothing; otherwise StackCount tiles are shared out
// among the kinds.
void Gameboard::SpawnPiece(GridNode& startNode, const std::vector<TileTypeRef>& tileTypeList) {
    if (tileTypeList.empty()) return;
    PieceFactory* pool = m_pieceFactory.Get();
    if (!pool || !m_levelData) return;
    const TileTypeRef& first = tileTypeList.front();
    if (first && first->isBlocker) {
        if (Blocker* blocker = pool->GetBlocker(first)) {
            startNode.AddTile(*blocker);
            blocker->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        }
        return;
    }
    if (!first || first->isHole) return;
    const int tileCount = m_levelData->StackCount();
    const std::vector<int> perType =
        StackSplit::TilesPerType(tileCount, static_cast<int>(tileTypeList.size()));
    int placed = 0;
    for (std::size_t i = 0; i < tileTypeList.size(); ++i) {
        // If five tiles are split as 3 and 2, tiles 1 to 3 take the first kind, 4 and 5 the
        // second, and OnStack is called on 1 to 4.
        for (int k = 0; k < perType[i]; ++k) {
            ++placed;
            Piece* piece = pool->GetPiece(tileTypeList[i]);
            if (!piece) continue;
            // AddTile returns the tile's local place in the stack, so each tile is added before it
            // is positioned.
            piece->GetTransform().SetLocalPosition(startNode.AddTile(*piece));
            // Every tile but the top one shows another tile lying on it.
            if (placed < tileCount) piece->OnStack();
        }
    }
}

// Cleans the spawner row too. The array keeps its cells, so a later CreateGrid would not make new
// ones.
void Gameboard::DestroyGrid() {
    for (int z = 0; z < m_gridNodes.Height(); ++z)
        for (int x = 0; x < m_gridNodes.Width(); ++x)
            if (GridNode* node = m_gridNodes(x, z).Get()) node->CleanUp();
}

bool Gameboard::IsEnergyBarFull() const {
    return m_remainingEnergy >= m_gameplaySetting->maxEnergyAllowed;
}

void Gameboard::RelayEnergy() const {
    if (GoalManager* goals = BoardSettings::Goals()) goals->UpgradeEnergy(m_remainingEnergy, false);
}

// The sum is cut to the maximum: with a limit of 20, 18 plus 5 gives 20. The goal keeper is told
// before the event goes out.
void Gameboard::AddEnergy(int amount) {
    m_remainingEnergy = std::min(m_remainingEnergy + amount, m_gameplaySetting->maxEnergyAllowed);
    RelayEnergy();
    OnEnergyChangedEvent.Invoke();
}

// Refuses without any change when too little is left: with 3 left, a cost of 5 returns false and 3
// stay. A level with infinite energy subtracts nothing but must still pass this test.
bool Gameboard::ConsumeEnergy(int amount) {
    if (m_remainingEnergy < amount) return false;
    if (!m_levelData || !m_levelData->isEnergyInfinite) m_remainingEnergy -= amount;
    RelayEnergy();
    return true;
}

// Writes the state directly, because SwitchBoardState would refuse to leave COMPLETE.
void Gameboard::ReviveBoard() {
    m_boardState = BoardState::IDLE;
    // A revive always means a full bar: topping up from a negative balance would fall short of it.
    m_remainingEnergy = std::max(m_remainingEnergy, 0);
    // With a maximum of 20, a balance of -2 has become 0 and now reaches 20, while a balance of 7
    // reaches 27 and is cut to 20.
    AddEnergy(m_gameplaySetting->maxEnergyAllowed);
}

// COMPLETE holds against later calls, so the IDLE at the end of CreateGrid cannot reopen a
// finished board.
void Gameboard::SwitchBoardState(BoardState state) {
    if (m_boardState == BoardState::COMPLETE && state != BoardState::COMPLETE) return;
    m_boardState = state;
}

// The request is stored first, so UsePowerUpWarningRequest reports it even when there is no goal
// keeper or screen to show it.
void Gameboard::ActivateUsePowerUp(bool show) {
    m_usePowerUpWarning = show;
    if (GoalManager* goals = GoalManager::Instance.Get())
        if (VantorInGameScreenWindow* screen = goals->InGameScreen()) screen->ActivateUsePowerUp(show);
}

// Goes by the array's own size, so the spawner cells are set as well.
void Gameboard::SetAllPiecesBusy(bool busy) {
    for (int z = 0; z < m_gridNodes.Height(); ++z)
        for (int x = 0; x < m_gridNodes.Width(); ++x)
            if (GridNode* node = m_gridNodes(x, z).Get()) node->SetIsBusy(busy);
}

bool Gameboard::IsMatchPossible() const {
    return MergeSearch::IsMatchPossible(GridNodeView(m_gridNodes), Width(), Height(),
                                        m_gameplaySetting->stackLimit);
}

void Gameboard::GetNeighbourBlockers(const std::vector<engine::Ref<GridNode>>& gridNodes,
                                     GridNode& sourceNode) {
    if (!m_getNeighbourBlockers) return;
    // A blocker that touches two cells of the group is found twice but told and stored once. The
    // check covers the whole list, so blockers marked by earlier calls and still in it are skipped
    // too.
    auto mark = [this](const GridNode& cell) {
        for (const auto& blocker : m_getNeighbourBlockers->GetBlockers(cell)) {
            const bool marked = std::any_of(m_blockersToDamage.begin(), m_blockersToDamage.end(),
                                            [&](const auto& b) { return b == blocker; });
            if (marked || !blocker) continue;
            blocker->OnActiveToBlast();
            m_blockersToDamage.push_back(blocker);
        }
    };
    for (const auto& ref : gridNodes)
        if (const GridNode* cell = ref.Get()) mark(*cell);
    mark(sourceNode);
}

// Goes column by column over the playable rows and leaves out the given cell itself. Busy cells
// count only for a power-up.
std::vector<engine::Ref<GridNode>> Gameboard::GetAllGridNodeOfSimilarTypeInBoard(const GridNode& gridNode,
                                                                                 bool isPowerUp) const {
    std::vector<engine::Ref<GridNode>> cells;
    const TileTypeRef kind = gridNode.GetTopTileType();
    for (int x = 0; x < Width(); ++x)
        for (int z = 0; z < Height(); ++z) {
            GridNode* cell = NodeAt(x, z);
            if (!cell || cell == &gridNode) continue;
            if ((!cell->IsBusy() || isPowerUp) && cell->GetTopTileType() == kind) cells.emplace_back(cell);
        }
    return cells;
}

// Matches against the kind passed in, not the given cell's own top, and collects every tile of
// each matching cell's top run instead of the cell. It also changes the highlight of those cells
// as it goes.
std::vector<engine::Ref<TileBase>> Gameboard::GetAllTopPiecesOfSimilarTypeInBoard(const GridNode& gridNode,
                                                                                  const TileTypeRef& tileType,
                                                                                  bool isPowerUp) {
    std::vector<engine::Ref<TileBase>> tiles;
    for (int x = 0; x < Width(); ++x)
        for (int z = 0; z < Height(); ++z) {
            GridNode* cell = NodeAt(x, z);
            if (!cell || cell == &gridNode) continue;
            if ((cell->IsBusy() && !isPowerUp) || cell->GetTopTileType() != tileType) continue;
            cell->HighLightPieces(false, false);
            for (auto& tile : cell->GetAllTopSimilarPieces(tileType))
                tiles.push_back(std::move(tile));
        }
    return tiles;
}

// Counts from row z down to 0, z included. With rows 0 and 1 filled and 2 and 3 empty, z = 3 gives
// 2. A z above the array starts at its top row; a negative z or a column off the board gives 0.
int Gameboard::GetEmptyNodeCountInColumn(int x, int z) const {
    int count = 0;
    for (int row = std::min(z, m_gridNodes.Height() - 1); row >= 0; --row)
        if (const GridNode* cell = NodeAt(x, row); cell && cell->NodeState() == NodeState::EMPTY) ++count;
    return count;
}

} // namespace Zanto::Vantor
