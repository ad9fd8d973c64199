/*
 * Plays one level from a seed to a win, a loss or a cut-off, by stepping the engine world at a
 * fixed frame length. Each turn PlayLevel asks BestSwap for the highest-scoring swap, which
 * MergeValue rates on a SwapView without touching the board. If no swap promises a pour,
 * BestPowerUp is tried and Fire carries it out. The turn then steps frames until the board's
 * move-complete event raises a counter. Swap ties use the shared generator, so it has to be seeded
 * before the board is made for a run to be repeatable.
 */
#include "LevelBot.h"

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Assets.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/StandaloneBoard.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/utils/GridUtils.h"
#include "game/level/goal/GoalManager.h"

#include <algorithm>
#include <memory>

namespace levelsim {
namespace {

using namespace Zanto::Vantor;

constexpr double kFrame = 1.0 / 60.0;
// A move still running after two minutes of game time ends the run: the table reports it.
constexpr int kMoveFrameLimit = 60 * 120;
constexpr int kMoveLimit = 400;

// The board as a swap would leave it, read cell by cell: the two swapped cells show each other's stacks.
struct SwapView {
    // Nothing moves on the real board: At() answers with the other node when asked for either
    // swapped cell. A node it returns may therefore stand elsewhere, so callers keep track of
    // positions themselves.
    const Gameboard& board;
    GridNode* a;
    GridNode* b;

    const GridNode* At(int x, int z) const {
        // Off the board reads as null, so MergeValue can follow neighbour steps past the edge
        // without range checks.
        if (x < 0 || z < 0 || x >= board.Width() || z >= board.Height()) return nullptr;
        const GridNode* n = board.NodeAt(x, z);
        if (n == a) return b;
        if (n == b) return a;
        return n;
    }
};

// Accepts null, so results of At() and NodeAt() can be passed in unchecked.
bool Open(const GridNode* n) { return n && n->NodeState() == NodeState::FILLED && !n->IsBusy(); }

bool IsGoalKind(const TileTypeRef& kind, const std::vector<TileTypeRef>& goalKinds) {
    return std::find(goalKinds.begin(), goalKinds.end(), kind) != goalKinds.end();
}

// What the merge onto the cell at `at` would do once the swap is made: the cells of its top colour that
// touch it (breadth first, through open cells) pour their top runs onto it when they are enough, and a
// run that reaches the stack limit blasts, hitting the blockers next to the merge.
double MergeValue(const SwapView& view, glm::ivec2 at, const std::vector<TileTypeRef>& goalKinds, int stackLimit) {
    const GridNode* receiver = view.At(at.x, at.y);
    if (!Open(receiver)) return 0.0;
    const TileTypeRef kind = receiver->GetTopTileType();
    std::vector<glm::ivec2> group, open = {at};
    // Nodes are remembered, not positions. Each cell still shows a distinct node through the view,
    // so this marks each place once, the receiver included.
    std::vector<const GridNode*> seen = {receiver};
    int blockers = 0;
    while (!open.empty()) {
        // The newest cell is expanded first. The order does not affect the value, which depends on
        // which cells join and how many blockers they touch.
        const glm::ivec2 c = open.back();
        open.pop_back();
        // The second component of these vectors holds the board's z, and the neighbour steps are
        // asked for by that row.
        for (const glm::ivec3& step : GridUtils::GetNeighbours(c.y)) {
            const glm::ivec2 next{c.x + step.x, c.y + step.z};
            const GridNode* n = view.At(next.x, next.y);
            if (!n || std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
            // Marked before it is judged, so a blocker touching two cells of the group is counted
            // once.
            seen.push_back(n);
            if (n->NodeState() == NodeState::BLOCKED) {
                ++blockers;
                continue;
            }
            if (!Open(n) || n->GetTopTileType() != kind) continue;
            group.push_back(next);
            open.push_back(next);
        }
    }
    // Too few to pour: a careful player still gathers a colour toward the next merge.
    if (static_cast<int>(group.size()) + 1 < stackLimit) return 0.05 * static_cast<double>(group.size());
    // With a limit of 3, a receiver showing 1 and two neighbours showing 2 and 3 give poured 5 and
    // run 6. In a goal colour with one blocker that is 5 * 2 + 10 + 6 * 3 + 8 = 46; in another
    // colour without blockers, 5 + 10 + 6 = 21.
    int poured = 0;
    for (const glm::ivec2 c : group)
        poured += view.At(c.x, c.y)->StackFillCount();
    const int run = receiver->StackFillCount() + poured;
    const bool goal = IsGoalKind(kind, goalKinds);
    double value = poured * (goal ? 2.0 : 1.0);
    if (run >= stackLimit) value += 10.0 + run * (goal ? 3.0 : 1.0) + 8.0 * blockers;
    return value;
}

// The defaults mean no swap was found: PlayLevel sees a value below 1 and a null `a`.
struct Choice {
    GridNode* a = nullptr;
    GridNode* b = nullptr;
    double value = -1.0;
};

// The best swap on the board; ties are drawn with the shared generator.
Choice BestSwap(const Gameboard& board, const std::vector<TileTypeRef>& goalKinds, int stackLimit) {
    std::vector<Choice> best;
    double bestValue = -1.0;
    for (int z = 0; z < board.Height(); ++z)
        for (int x = 0; x < board.Width(); ++x) {
            GridNode* a = board.NodeAt(x, z);
            if (!Open(a)) continue;
            for (const glm::ivec3& step : GridUtils::GetNeighbours(z)) {
                const int nx = x + step.x, nz = z + step.z;
                if (nx < 0 || nz < 0 || nx >= board.Width() || nz >= board.Height()) continue;
                GridNode* b = board.NodeAt(nx, nz);
                // Each pair once (from its lower cell in row order, never by address, so that runs repeat
                // exactly), and only pairs whose tops differ: a same-colour swap changes nothing.
                if (nz < z || (nz == z && nx < x)) continue;
                if (!Open(b) || b->GetTopTileType() == a->GetTopTileType()) continue;
                const SwapView view{board, a, b};
                // Both ends are rated, as each swapped stack may set off a merge where it lands.
                const double value = MergeValue(view, {x, z}, goalKinds, stackLimit) +
                                     MergeValue(view, {nx, nz}, goalKinds, stackLimit);
                // A clear improvement empties the list, and the next test then adds the new pair.
                // Values 4, 4, 7 leave just the last pair; 4, 7, 7 leave two to draw from. The
                // small margin keeps rounding noise from splitting a tie.
                if (value > bestValue + 1e-9) {
                    best.clear();
                    bestValue = value;
                }
                if (value > bestValue - 1e-9) best.push_back({a, b, value});
            }
        }
    if (best.empty()) return {};
    return best[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(best.size())))];
}

// Starting at 0 means a power-up that would hit nothing of value is never picked, and a null
// target tells the caller there is none.
struct PowerUpChoice {
    HelperType type = HelperType::NONE;
    GridNode* target = nullptr;
    int cost = 0;
    double value = 0.0;
};

// The unlocked power-up the energy pays for (leaving at least one move) that clears the most, per energy.
PowerUpChoice BestPowerUp(Gameboard& board, const GameplaySettingSO& settings, int shownLevel,
                          const std::vector<TileTypeRef>& goalKinds) {
    PowerUpChoice best;
    for (const HelperInfo& info : settings.powerUps) {
        if (info.unlockLevel > shownLevel || info.purhaseCost >= board.EnergyAvailable()) continue;
        // Fire has no case for these two. A type let through here without a case there would cost
        // energy and start no move.
        if (info.helperType == HelperType::SUPERBOMB || info.helperType == HelperType::NONE) continue;
        for (int z = 0; z < board.Height(); ++z)
            for (int x = 0; x < board.Width(); ++x) {
                GridNode* cell = board.NodeAt(x, z);
                if (!cell || !board.CanAimPowerUp(info.helperType, *cell)) continue;
                double value = 0.0;
                for (const auto& hit : board.PowerUpCells(info.helperType, *cell)) {
                    const GridNode* n = hit.Get();
                    if (!n) continue;
                    if (n->NodeState() == NodeState::BLOCKED) value += 6.0;
                    if (n->NodeState() == NodeState::FILLED)
                        value += n->StackFillCount() * (IsGoalKind(n->GetTopTileType(), goalKinds) ? 2.0 : 1.0);
                }
                // The floor of 1 avoids dividing by zero for a free power-up. A blocker (6) and a
                // goal stack showing 3 (6) at a cost of 4 come to 3.0.
                value /= std::max(1, info.purhaseCost);
                // Strictly greater, so the first of equals stays and no random number is drawn.
                if (value > best.value) best = {info.helperType, cell, info.purhaseCost, value};
            }
    }
    return best;
}

// Energy is not handled here; the caller has already paid through ConsumeEnergy.
void Fire(Gameboard& board, HelperType type, GridNode& cell) {
    switch (type) {
    case HelperType::BOMB: board.BombEffect(cell); break;
    case HelperType::PICKER: board.PickerEffect(cell); break;
    case HelperType::STAR: board.StarEffect(cell); break;
    case HelperType::LINE: board.LineEffect(cell); break;
    case HelperType::HAMMER: board.HammerEffect(cell); break;
    case HelperType::HORIZONTAL: board.HorizontalEffect(cell); break;
    case HelperType::DIAGONAL_LEFT: board.DiagonalEffectLeft(cell); break;
    case HelperType::DIAGONAL_RIGHT: board.DiagonalEffectRight(cell); break;
    case HelperType::CROSS: board.CrossEffect(cell); break;
    default: break;
    }
}

} // namespace

LevelResult PlayLevel(const std::string& levelPath, int levelIndex, int seed, int coins, const Economy& economy) {
    LevelResult result;
    // Clears whatever an earlier run left in the world, so runs in one process start alike.
    engine::World::Reset();
    // Nothing is drawn.
    engine::RenderSystem::SetHideCoveredCaps(false);
    engine::Random::SeedRun(seed);
    auto settings = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
    // Piece types and goals are selected on a copy, leaving the level object that Load returned as
    // it was.
    auto level = std::make_shared<LevelDataSO>(*engine::Assets::Load<LevelDataSO>(levelPath));
    level->SelectPieceTypeAndGoals(levelIndex, *settings);

    const StandaloneBoard made = StandaloneBoard::Create(settings, level);
    GoalManager& goals = *made.goals;
    Gameboard& board = *made.board;
    int completes = 0;
    board.onMoveCompleteEvent.Subscribe([&completes] { ++completes; });
    auto step = [] { engine::World::Get().Step(kFrame); };
    // Gives the opening up to 600 frames, ten seconds of game time, to come to rest.
    for (int i = 0; i < 600 && board.State() != Gameboard::BoardState::IDLE; ++i)
        step();

    while (result.moves < kMoveLimit) {
        if (board.State() == Gameboard::BoardState::COMPLETE) {
            // COMPLETE stands for both endings, and the goals left tell a win from a loss. After a
            // loss the run goes on while revives and coins last: 250 coins at a cost of 100 buy
            // two revives and leave 50.
            if (goals.GoalsRemaining() <= 0) {
                result.won = true;
                break;
            }
            if (result.revives >= kMaxRevives || coins < economy.reviveCost) break;
            coins -= economy.reviveCost;
            ++result.revives;
            board.ReviveBoard();
            continue;
        }
        if (board.State() != Gameboard::BoardState::IDLE) {
            step();
            continue;
        }
        const std::vector<TileTypeRef> goalKinds = goals.SpecificGoalType();
        const Choice swap = BestSwap(board, goalKinds, settings->stackLimit);
        // Taken before the move is started, so a completion raised during the call itself is
        // counted too.
        const int before = completes;
        bool isSwap = false;
        // No swap pours anything: a power-up, if one is worth its energy.
        if (swap.value < 1.0) {
            // Swaps that merely gather score 0.05 a cell, 0.15 for three, and so end up here.
            // Unlock levels are compared with the one-based number: index 0 is level 1.
            const PowerUpChoice power = BestPowerUp(board, *settings, levelIndex + 1, goalKinds);
            // With no target, or if the energy is refused, the bot falls back to the best
            // gathering swap.
            if (power.target && board.ConsumeEnergy(power.cost)) {
                Fire(board, power.type, *power.target);
            } else if (swap.a) {
                isSwap = true;
            } else {
                result.stoppedBecause = "no move left on the board";
                break;
            }
        } else {
            isSwap = true;
        }
        if (isSwap) {
            auto selection = std::make_shared<std::vector<engine::Ref<GridNode>>>();
            selection->emplace_back(swap.a);
            selection->emplace_back(swap.b);
            board.PerformSwapAction(selection, false);
        }
        int frames = 0;
        for (; completes == before && frames < kMoveFrameLimit; ++frames)
            step();
        ++result.moves;
        // 90 frames give 1.5 seconds. Power-ups add no entry, while a swap that hits the frame
        // limit is recorded at 120 seconds before the run stops.
        if (isSwap) result.settleSeconds.push_back(frames * kFrame);
        if (completes == before) {
            result.stoppedBecause = "a move ran for two minutes of game time";
            break;
        }
        step();
        if (result.moves == 1 && board.State() == Gameboard::BoardState::COMPLETE && goals.GoalsRemaining() <= 0)
            result.wonByFirstMove = true;
    }
    // Every ending other than a win gets the lose reward, including a run that was cut short.
    result.coinsAfter = coins + (result.won ? economy.winReward : economy.loseReward);
    engine::World::Reset();
    return result;
}

} // namespace levelsim
