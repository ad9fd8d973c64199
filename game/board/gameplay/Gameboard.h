#pragma once
// The controller of the hexagonal board, one per level scene: the cell grid with its spawner row, the
// level's energy (the move budget), the board state that gates input and power-ups, and the objects that
// search, drop and refill. The level scene's service root builds it before the first frame with
// InitializeGameboard; the start layout then grows row by row, one row every spawnDelay seconds, and the
// board stays BUSY until it is built.

#include "engine/async/Task.h"
#include "game/board/gameplay/Array2D.h"
#include "game/board/gameplay/GetNeighbourBlockers.h"
#include "game/board/gameplay/GetNeighbourPieces.h"
#include "game/board/gameplay/GravityEffect.h"
#include "game/board/gameplay/GridNodeView.h"
#include "game/board/gameplay/RigSystemNew.h"
#include "game/board/gameplay/StackPiecesTask.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/framework/events/Event.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <memory>
#include <optional>
#include <vector>

namespace Zanto::Vantor {

class BaseSelectionPattern;
class Blocker;
class CrossSelectionPattern;
class DiagonalSelectionPattern;
class HorizontalSelectionPattern;
class StarSelectionPattern;
class VerticalSelectionPattern;
class GridNode;
class PieceFactory;
class TileBase;

class Gameboard : public SceneSingleton<Gameboard> {
public:
    enum class BoardState { IDLE = 0, BUSY = 1, COMPLETE = 2 };
    enum class BlastSequenceType { NORMAL = 0, CASCADE = 1, MEGA = 2, COMBO = 3 };
    using StartLayout = Array2D<std::optional<std::vector<TileTypeRef>>>;

    // Set in the scene.
    bool useNewRigSystem = false;
    // Build the start layout from the level's per-cell stack lists.
    bool useTavroGen = false;

    // Raised at the end of every swap move and power-up sequence.
    Event<> onMoveCompleteEvent;
    // Raised by AddEnergy.
    Event<> OnEnergyChangedEvent;

    void InitializeGameboard(std::shared_ptr<const GameplaySettingSO> gameplaySetting,
                             std::shared_ptr<const LevelDataSO> levelData,
                             engine::Ref<PieceFactory> pieceFactory, bool trueRand);

    bool IsBusy() const { return m_boardState == BoardState::BUSY || m_boardState == BoardState::COMPLETE; }
    BoardState State() const { return m_boardState; }
    int EnergyAvailable() const { return m_remainingEnergy; }
    bool IsEnergyBarFull() const;
    void AddEnergy(int amount);
    bool ConsumeEnergy(int amount);
    void ReviveBoard();
    // Sets or clears the busy flag of every cell (the buy hint and the power-up tutorial hold the board).
    void SetAllPiecesBusy(bool busy);
    // Every setting but COMPLETE is ignored while the board is COMPLETE.
    void SwitchBoardState(BoardState state);

    // Started without awaiting: the grid and the first row of the start layout exist when it returns.
    engine::Task<> CreateGrid(bool trueRand);
    engine::Task<> TavroBoardCreation();
    engine::Task<> AssetBoardCreation(StartLayout layout);
    // Builds one stack from a list of tile kinds (the first at the bottom) on a cell, in practice a spawner.
    void SpawnPiece(GridNode& startNode, const std::vector<TileTypeRef>& tileTypeList);
    void DestroyGrid();

    // Searches over the board.
    bool IsMatchPossible() const;
    // Marks the blockers next to a merge (its group cells, then its receiving cell) for damage, each once.
    void GetNeighbourBlockers(const std::vector<engine::Ref<GridNode>>& gridNodes, GridNode& sourceNode);
    std::vector<engine::Ref<GridNode>> GetAllGridNodeOfSimilarTypeInBoard(const GridNode& gridNode,
                                                                          bool isPowerUp) const;
    std::vector<engine::Ref<TileBase>> GetAllTopPiecesOfSimilarTypeInBoard(const GridNode& gridNode,
                                                                           const TileTypeRef& tileType,
                                                                           bool isPowerUp);
    int GetEmptyNodeCountInColumn(int x, int z) const;

    const GridNodeArray& GridNodes() const { return m_gridNodes; }
    GridNode* NodeAt(int x, int z) const;
    int Width() const { return m_levelData ? m_levelData->width : 0; }
    int Height() const { return m_levelData ? m_levelData->height : 0; }
    int boardHeightIncludingSpawners = 0;
    const std::vector<engine::Ref<Blocker>>& BlockersToDamage() const { return m_blockersToDamage; }
    std::vector<engine::Ref<Blocker>>& BlockersToDamage() { return m_blockersToDamage; }
    const std::shared_ptr<const GameplaySettingSO>& GameplaySetting() const { return m_gameplaySetting; }
    const std::shared_ptr<const LevelDataSO>& LevelData() const { return m_levelData; }
    PieceFactory* Factory() const { return m_pieceFactory.Get(); }
    GravityEffect* Gravity() const { return gravityEffect.get(); }
    RigSystemNew* RigSystem() const { return m_rigSystem.get(); }
    const GetNeighbourPieces* NeighbourPieces() const { return m_getNeighbourPieces.get(); }
    // What the last finished start layout asked of the in-level screen's power-up warning, if anything.
    std::optional<bool> UsePowerUpWarningRequest() const { return m_usePowerUpWarning; }

    bool m_isAdjacentPieces = false;
    bool m_similarTileTypeStack = false;
    bool canDestroyA = false;
    bool canDestroyB = false;
    int m_remainingEnergy = 0;
    int m_movesPossibleOnStart = 1;
    std::vector<TileTypeRef> usedColorsForBoardStart;

    // The player's move: the swap of the first two cells of `selectedNodes` (the list the touch input
    // keeps; the move empties it), then merges, blasts, cascades and the refill loop. Started, not awaited.
    void PerformSwapAction(std::shared_ptr<std::vector<engine::Ref<GridNode>>> selectedNodes, bool hasBomb);
    engine::Task<> SwapStackHandle(GridNode& nodeA, GridNode& nodeB, bool isWrong);
    // Pours the same-top groups onto the two swapped cells; whether any merge happened.
    engine::Task<bool> StackNeighboursHandle(GridNode& nodeA, GridNode& nodeB);
    engine::Task<> DestroyStacks(GridNode& gridNodeA, GridNode& gridNodeB);
    // One blast of a cell's top run, then its cascade.
    engine::Task<> SelectCascadeOrMegaStackEffect(GridNode& gridNode, int stackCount,
                                                  BlastSequenceType blastSequenceType);
    void FeedbackCallback(GridNode& gridNode, BlastSequenceType blastSequenceType);
    void CreateEnergyFx(glm::vec3 spawnPos);
    engine::Task<> CascadeEffect(GridNode& gridNode);
    engine::Task<> FillInstantGravity();
    engine::Task<> FillEmptyGrid();
    engine::Task<> GravityAndFill();
    engine::Task<> BlastPossibleMatches();
    engine::Task<> ProcessNode(GridNode& node, std::vector<engine::Task<>>& deferredTasks);
    // End of a move: clamps energy, then the win test, then the out-of-energy test.
    void CheckLevelWinCondition();
    void StopHintRoutines();
    void StopHints();
    // The playable cell at (x, z), none outside the board (the spawner row included).
    GridNode* GetNode(int x, int z) const;
    StackPiecesTask* StackTask() const { return m_stackPiecesTask.get(); }

    // The two cells of a move hint; nothing sets them during play.
    engine::Ref<GridNode> hintSameNode;
    engine::Ref<GridNode> hintOtherNode;

private:
    void RelayEnergy() const;
    GridNode& CreateCell(int x, int z, glm::vec3 position);
    // The in-level screen's "use a power-up" warning; the screen comes with the level's UI, so for now the
    // request is only kept.
    void ActivateUsePowerUp(bool show);

    GridNodeArray m_gridNodes;
    Array2D<TileTypeRef> m_creationArray;
    BoardState m_boardState = BoardState::IDLE;
    std::vector<engine::Ref<Blocker>> m_blockersToDamage;
    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    std::shared_ptr<const LevelDataSO> m_levelData;
    engine::Ref<PieceFactory> m_pieceFactory;
    std::unique_ptr<Vantor::GetNeighbourBlockers> m_getNeighbourBlockers;
    std::unique_ptr<GetNeighbourPieces> m_getNeighbourPieces;
    std::unique_ptr<GravityEffect> gravityEffect;
    std::unique_ptr<RigSystemNew> m_rigSystem;
    std::optional<bool> m_usePowerUpWarning;

    engine::Task<> SwapMove(std::shared_ptr<std::vector<engine::Ref<GridNode>>> selectedNodes);
    void EndSwapMove(std::vector<engine::Ref<GridNode>>& selectedNodes);
    engine::Task<> ComboBlast(GridNode& gridNode);
    engine::Task<> Wait(float seconds);
    void MarkBlockers(const std::vector<engine::Ref<GridNode>>& group, GridNode& receiver);
    std::vector<engine::Ref<Blocker>>& BlockersFor(const GridNode& cell);
    std::vector<engine::Ref<Blocker>> TakeMarkedBlockers(const GridNode& cell);
    // After a blast: only the blockers still waiting for a blast stay marked.
    void ForgetFiredBlockers();
    // Out of energy with goals left: the revive window comes with the level's screens.
    void OpenReviveWindow();

    std::unique_ptr<StackPiecesTask> m_stackPiecesTask;
    // The blockers each receiving cell's merges marked, handed to that cell's own blast.
    std::vector<std::pair<engine::Ref<GridNode>, std::vector<engine::Ref<Blocker>>>> m_blockersByCell;

    // ---- Power-ups. The board effects a power-up runs on its target, the highlight of the cells it would
    // hit while the player aims, and the small hooks tutorials use. Each effect holds the board BUSY from
    // its first step to OnMoveComplete. Defined in GameboardPowerUps.cpp.
public:
    void HammerEffect(GridNode& gridNode);
    void BombEffect(GridNode& gridNode);
    void StarEffect(GridNode& gridNode);
    void LineEffect(GridNode& gridNode);
    void HorizontalEffect(GridNode& gridNode);
    void CrossEffect(GridNode& gridNode);
    void DiagonalEffectLeft(GridNode& gridNode);
    void DiagonalEffectRight(GridNode& gridNode);
    void PickerEffect(GridNode& gridNode);
    engine::Task<> PatternEffect(GridNode& gridNode, BaseSelectionPattern& selectionPattern);
    // The end of every power-up sequence: the event first, then IDLE, then the win and energy test.
    void OnMoveComplete();
    void PowerUpHighLight(bool startHighLight, HelperType helperType, GridNode& gridNode);
    // Whether a power-up of this kind may be aimed at the cell: it holds tiles and is not a hole; the
    // picker also needs a coloured top (a blocker has no colour to pull).
    bool CanAimPowerUp(HelperType helperType, const GridNode& gridNode) const;
    // The cells the kind hits besides the target, in the order the effect destroys them.
    std::vector<engine::Ref<GridNode>> PowerUpCells(HelperType helperType, GridNode& gridNode);
    // Frees only the cell at (x, z) and makes every other one busy; none and no change off the board.
    GridNode* OnboardingSelectPiece(glm::ivec2 coordinate);
    GridNode* GetNode(glm::ivec3 coordinate) const { return GetNode(coordinate.x, coordinate.z); }

private:
    engine::Task<> HammerSequence(GridNode& gridNode);
    engine::Task<> BombSequence(GridNode& gridNode);
    engine::Task<> PickerSequence(GridNode& gridNode);
    void BeginPowerUp(GridNode& gridNode);
    engine::Task<> SettleAfterPowerUp();
    void EnsurePatterns();
    std::shared_ptr<HorizontalSelectionPattern> m_horizontalPattern;
    std::shared_ptr<VerticalSelectionPattern> m_verticalPattern;
    std::shared_ptr<DiagonalSelectionPattern> m_diagonalPattern;
    std::shared_ptr<CrossSelectionPattern> m_crossPattern;
    std::shared_ptr<StarSelectionPattern> m_starPattern;
};


} // namespace Zanto::Vantor
