/*
 * Plans which colours the stacks in a board's EMPTY cells will have. FillEmptyGrid counts the top
 * colours around the gaps, copies the standing stacks into a layout and then lets a weighted roll
 * choose a streak, match or random fill. The fills read that layout and use up the colour table,
 * so counting and copying must come first. In the layout, a cell without a value is still
 * undecided, and a stack's last element is its visible top. IsAnyMatchPossible stands apart and
 * just reads the grid.
 */
#include "game/board/gameplay/RigSystemNew.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/utils/GridUtils.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/manager/GameServiceManager.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

// How many candidates PickLayer tests for one layer before it settles for the fallback. The
// recolouring pass uses the smaller limit below.
constexpr int kLayerTries = 15;
constexpr int kRecolourTries = 10;

// Without a root or its asset, a default-built one is used, so the generator has settings to read
// in either case.
std::shared_ptr<const GameplaySettingSO> RootSettings() {
    const auto& root = GameServiceManager::Instance;
    if (root && root->gameplaySetting) return root->gameplaySetting;
    return std::make_shared<const GameplaySettingSO>();
}

// With no goal manager the list is empty, and the streak and match fills then go by the most
// frequent neighbour colour.
std::vector<TileTypeRef> OpenGoalColours() {
    if (GoalManager* goals = BoardSettings::Goals()) return goals->SpecificGoalType();
    return {};
}

bool Contains(const std::vector<glm::ivec2>& cells, glm::ivec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

RigSystemNew::RigSystemNew(std::shared_ptr<const LevelDataSO> levelDataSO)
    : RigSystemNew(std::move(levelDataSO), RootSettings()) {}

RigSystemNew::RigSystemNew(std::shared_ptr<const LevelDataSO> levelDataSO,
                           std::shared_ptr<const GameplaySettingSO> gameplaySetting)
    : m_levelData(std::move(levelDataSO)), m_gameplaySetting(std::move(gameplaySetting)),
      m_goalColours(&OpenGoalColours) {
    if (m_levelData) m_gridSize = {m_levelData->width, m_levelData->height};
    // Later code reads the settings without a null check, so a missing asset is replaced here. A
    // missing level is kept as null and tested where it is used.
    if (!m_gameplaySetting) m_gameplaySetting = std::make_shared<const GameplaySettingSO>();
}

RigLayout RigSystemNew::FillEmptyGrid(const GridView& grid) {
    RigLayout layout(grid.Width(), grid.Height());
    const std::vector<glm::ivec2> emptyCells = GetEmptyGridNode(grid);
    if (emptyCells.empty()) return layout;
    NeighbourTileTypeList(grid, emptyCells);
    // Taken before the fill, which removes colours from the neighbour table. The result goes into
    // the log line and does not steer the fill.
    const std::vector<TileTypeRef> excluded = ExcludedTileTypes();
    FillRigDataWithBoardData(layout, grid);
    CreateFillTileData(layout, emptyCells);
    engine::Log::Info(fmt::format("<color=green>[RigSystem] Empty Count {0} | Neighbour Tile Count {1}",
                                  emptyCells.size(), m_unUsedNeighbourTileTypes.size()) +
                      fmt::format("| Excluded Tile Count {0}</color>", excluded.size()));
    return layout;
}

// Rows are walked one after another, x fastest. The fills hand out colours in this order, so a
// group's cells follow each other along the rows.
std::vector<glm::ivec2> RigSystemNew::GetEmptyGridNode(const GridView& grid) const {
    std::vector<glm::ivec2> cells;
    for (int z = 0; z < grid.Height(); ++z)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.State(x, z) == NodeState::EMPTY) cells.emplace_back(x, z);
    return cells;
}

// Counts the top colours of the FILLED cells that touch a gap. A cell bordering several gaps
// counts once: three red tops and one blue give red 3, blue 1. Colours stay in the order they were
// first met, which later settles ties.
void RigSystemNew::NeighbourTileTypeList(const GridView& grid, const std::vector<glm::ivec2>& emptyCells) {
    m_unUsedNeighbourTileTypes.clear();
    m_neighbourOfEmptyNodes.clear();
    for (const glm::ivec2 cell : emptyCells) {
        for (const glm::ivec3 n : GridUtils::CalculateNeighboursCoordinates({cell.x, 0, cell.y})) {
            const glm::ivec2 c{n.x, n.z};
            if (!IsInGridCoordinate(c) || Contains(m_neighbourOfEmptyNodes, c)) continue;
            if (grid.State(c.x, c.y) != NodeState::FILLED) continue;
            m_neighbourOfEmptyNodes.push_back(c);
            const TileTypeRef top = grid.TopType(c.x, c.y);
            auto it = std::find_if(m_unUsedNeighbourTileTypes.begin(), m_unUsedNeighbourTileTypes.end(),
                                   [&](const auto& e) { return e.first == top; });
            if (it == m_unUsedNeighbourTileTypes.end())
                m_unUsedNeighbourTileTypes.emplace_back(top, 1);
            else
                ++it->second;
        }
    }
}

// Level colours that top none of the counted neighbours.
std::vector<TileTypeRef> RigSystemNew::ExcludedTileTypes() const {
    std::vector<TileTypeRef> excluded;
    if (!m_levelData) return excluded;
    for (const TileTypeRef& colour : m_levelData->selectedTileTypes)
        if (!Holds(m_unUsedNeighbourTileTypes, colour)) excluded.push_back(colour);
    return excluded;
}

// Cells in other states, such as holes and blockers, keep no value, so the neighbour checks pass
// over them. The EMPTY cells are noted for GenerateRandomData, which works from that list.
void RigSystemNew::FillRigDataWithBoardData(RigLayout& layout, const GridView& grid) {
    m_availableCoordinateList.clear();
    for (int z = 0; z < grid.Height(); ++z)
        for (int x = 0; x < grid.Width(); ++x) {
            const NodeState state = grid.State(x, z);
            if (state == NodeState::FILLED) {
                std::vector<TileTypeRef> kinds;
                grid.TileTypesInStack(x, z, kinds);
                layout(x, z) = std::move(kinds);
            } else if (state == NodeState::EMPTY) {
                m_availableCoordinateList.emplace_back(x, z);
            }
        }
}

// The rock chance is not part of this sum because it is rolled separately for each cell. Without a
// preset the sum is 0, which leads to the random fill.
int RigSystemNew::TotalProbabilityPercent() const {
    const auto& preset = m_levelData ? m_levelData->difficultyPreset : nullptr;
    if (!preset) return 0;
    return preset->probabilitySpawnStreak + preset->probabilitySpawnMatch + preset->probabilitySpawnRandom;
}

void RigSystemNew::CreateFillTileData(RigLayout& layout, const std::vector<glm::ivec2>& emptyCells) {
    const int total = TotalProbabilityPercent();
    const std::vector<TileTypeRef> colours =
        m_levelData ? m_levelData->selectedTileTypes : std::vector<TileTypeRef>{};
    // This test also protects the lines below: a missing level or preset gives a total of 0 and
    // leaves here, and the streak and match fills can count on a neighbour table that is not
    // empty.
    if (total < 95 || m_unUsedNeighbourTileTypes.empty()) {
        GenerateRandomData(layout, colours);
        return;
    }
    const auto& preset = *m_levelData->difficultyPreset;
    const int roll = engine::Random::Range(1, total);
    // The weights are laid end to end: with streak 20, match 30 and random 50, a roll up to 20 is
    // a streak, 21 to 50 a match and anything above is random.
    int sum = preset.probabilitySpawnStreak;
    if (roll <= sum) {
        SpawnStreak(layout, emptyCells);
        return;
    }
    sum += preset.probabilitySpawnMatch;
    if (roll <= sum) {
        SpawnMatch(layout, emptyCells);
        return;
    }
    GenerateRandomData(layout, colours);
}

TileTypeRef RigSystemNew::LevelColour() const {
    return m_levelData ? m_levelData->GetRandomTileType(false) : nullptr;
}

TileTypeRef RigSystemNew::UniformLevelColour() const {
    return m_levelData ? Uniform(m_levelData->selectedTileTypes) : nullptr;
}

TileTypeRef RigSystemNew::Uniform(const std::vector<TileTypeRef>& from) {
    if (from.empty()) return nullptr;
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

TileTypeRef RigSystemNew::PickLayer(const RigLayout& layout, glm::ivec2 cell, int depth,
                                    TileTypeRef candidate, const std::function<TileTypeRef()>& redraw,
                                    const std::function<TileTypeRef()>& fallback, int limit) const {
    // The limit counts the first candidate too, so 15 allows 14 redraws. After that the fallback
    // is returned without a test, which ends the search even when each colour would match a
    // neighbour.
    for (int tested = 1;; ++tested) {
        if (!IsMatchingNeighbour(layout, cell, candidate, depth)) return candidate;
        if (tested >= limit) return fallback();
        candidate = redraw();
    }
}

void RigSystemNew::LayerStack(RigLayout& layout, glm::ivec2 cell, const TileTypeRef& top) const {
    const int count = m_levelData ? m_levelData->ColorsPerStack() : 0;
    auto& entry = layout(cell.x, cell.y);
    // A count of zero or less still stores an empty stack. The cell then counts as decided, and
    // later loops pass over it.
    entry.emplace(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0) return;
    (*entry)[static_cast<std::size_t>(count - 1)] = top;
    const auto level = [this] { return LevelColour(); };
    const auto fallback = [this] { return UniformLevelColour(); };
    // The given top is placed unchecked, since matching its neighbours is the aim; the layers
    // beneath avoid theirs. Depth counts down from the top: in a stack of 3, depth 1 is index 1
    // and depth 2 is index 0, the bottom.
    for (int depth = 1; depth < count; ++depth) {
        const TileTypeRef layer = PickLayer(layout, cell, depth, LevelColour(), level, fallback, kLayerTries);
        (*layout(cell.x, cell.y))[static_cast<std::size_t>(count - 1 - depth)] = layer;
    }
}

void RigSystemNew::SpawnStreak(RigLayout& layout, const std::vector<glm::ivec2>& emptyCells) {
    engine::Log::Info("<color=cyan>[RigSystem] Generate Streak Data</color>");
    const int stackLimit = m_gameplaySetting->stackLimit;
    // Whole groups that fit into the gaps: 25 empty cells with a stackLimit of 10 make 2 groups
    // and leave 5 cells over.
    const int groups = stackLimit > 0 ? static_cast<int>(emptyCells.size()) / stackLimit : 0;
    // The colours are copied now because the group loop below removes them from the table, while
    // the leftover cells still draw from the full set.
    std::vector<TileTypeRef> snapshot;
    for (const auto& [colour, count] : m_unUsedNeighbourTileTypes)
        snapshot.push_back(colour);

    // Too few gaps for a whole group, so they all get one top colour: an open goal's if it lies
    // next to a gap, otherwise the most frequent one.
    if (groups < 1) {
        TileTypeRef top = GetGoalTileType(m_unUsedNeighbourTileTypes);
        if (!top) top = MostFrequent(m_unUsedNeighbourTileTypes).first;
        for (const glm::ivec2 cell : emptyCells)
            LayerStack(layout, cell, top);
    } else {
        std::size_t index = 0;
        // Each group uses up one colour. When the table runs out early, the remaining cells are
        // left to the last loop.
        for (int g = 0; g < groups && !m_unUsedNeighbourTileTypes.empty(); ++g) {
            const TileTypeRef mostFrequent = MostFrequent(m_unUsedNeighbourTileTypes).first;
            const TileTypeRef goal = GetGoalTileType(m_unUsedNeighbourTileTypes);
            const TileTypeRef top = goal ? goal : mostFrequent;
            for (int k = 0; k < stackLimit && index < emptyCells.size(); ++k)
                LayerStack(layout, emptyCells[index++], top);
            Remove(m_unUsedNeighbourTileTypes, top);
        }
    }

    // The cells beyond the groups: tops from the neighbours' colours, lower layers from the level's.
    const auto fromSnapshot = [&snapshot] { return Uniform(snapshot); };
    const auto level = [this] { return LevelColour(); };
    const auto fallback = [this] { return UniformLevelColour(); };
    for (const glm::ivec2 cell : emptyCells) {
        // Cells the groups have filled already hold a value and are kept.
        if (layout(cell.x, cell.y)) continue;
        const int count = m_levelData ? m_levelData->ColorsPerStack() : 0;
        layout(cell.x, cell.y).emplace(static_cast<std::size_t>(std::max(count, 0)));
        for (int depth = 0; depth < count; ++depth) {
            const TileTypeRef layer =
                depth == 0
                    ? PickLayer(layout, cell, 0, Uniform(snapshot), fromSnapshot, fallback, kLayerTries)
                    : PickLayer(layout, cell, depth, LevelColour(), level, fallback, kLayerTries);
            (*layout(cell.x, cell.y))[static_cast<std::size_t>(count - 1 - depth)] = layer;
        }
    }
}

void RigSystemNew::SpawnMatch(RigLayout& layout, const std::vector<glm::ivec2>& emptyCells) {
    engine::Log::Info("<color=cyan>[RigSystem] Generate Match Data</color>");
    const int stackLimit = m_gameplaySetting->stackLimit;
    // One group fewer than would fit, which keeps cells free for other colours: 25 gaps with a
    // stackLimit of 10 give 1. Below 20 gaps the result is under 1 and the single-colour branch
    // runs.
    const int groups = stackLimit > 0 ? static_cast<int>(emptyCells.size()) / stackLimit - 1 : -1;
    std::vector<TileTypeRef> snapshot;
    for (const auto& [colour, count] : m_unUsedNeighbourTileTypes)
        snapshot.push_back(colour);
    // Tops still missing to bring a colour to the next multiple of stackLimit. With a limit of 10,
    // a count of 3 needs 7 and 12 needs 8, while exactly 10 asks for a full 10 more.
    const auto needed = [stackLimit](int count) {
        return stackLimit > 0 ? stackLimit - count % stackLimit : 0;
    };

    if (groups < 1) {
        const auto [mostFrequent, mostCount] = MostFrequent(m_unUsedNeighbourTileTypes);
        const TileTypeRef goal = GetGoalTileType(m_unUsedNeighbourTileTypes);
        const TileTypeRef top = goal ? goal : mostFrequent;
        const int k = goal ? needed(CountOf(m_unUsedNeighbourTileTypes, goal)) : needed(mostCount);
        for (int i = 0; i < k && static_cast<std::size_t>(i) < emptyCells.size(); ++i)
            LayerStack(layout, emptyCells[static_cast<std::size_t>(i)], top);
        std::erase(snapshot, mostFrequent);
    } else {
        // Runs on across the groups, so each one starts at the cell after the previous group's
        // last.
        std::size_t index = 0;
        for (int g = 0; g < groups && !m_unUsedNeighbourTileTypes.empty(); ++g) {
            const TileTypeRef mostFrequent = MostFrequent(m_unUsedNeighbourTileTypes).first;
            const TileTypeRef goal = GetGoalTileType(m_unUsedNeighbourTileTypes);
            const TileTypeRef top = goal ? goal : mostFrequent;
            const int k = needed(CountOf(m_unUsedNeighbourTileTypes, top));
            for (int i = 0; i < k && index < emptyCells.size(); ++i)
                LayerStack(layout, emptyCells[index++], top);
            // Dropped from both lists: leftover cells should not start from a colour that was just
            // completed, and the next group has to choose another.
            std::erase(snapshot, top);
            Remove(m_unUsedNeighbourTileTypes, top);
        }
    }

    const auto level = [this] { return LevelColour(); };
    const auto fallback = [this] { return UniformLevelColour(); };
    for (const glm::ivec2 cell : emptyCells) {
        if (layout(cell.x, cell.y)) continue;
        const int count = m_levelData ? m_levelData->ColorsPerStack() : 0;
        layout(cell.x, cell.y).emplace(static_cast<std::size_t>(std::max(count, 0)));
        for (int depth = 0; depth < count; ++depth) {
            // The neighbours' colours supply just the first candidate for the top. If it matches a
            // neighbour, the redraws come from the level's colours, unlike in SpawnStreak.
            const TileTypeRef first = depth == 0 && !snapshot.empty() ? Uniform(snapshot) : LevelColour();
            const TileTypeRef layer = PickLayer(layout, cell, depth, first, level, fallback, kLayerTries);
            (*layout(cell.x, cell.y))[static_cast<std::size_t>(count - 1 - depth)] = layer;
        }
    }

    // The order matters: swapping keeps the chosen colours and merely moves them, and recolouring
    // then changes the tops that still link up.
    RearrangeMatchNodes(emptyCells, layout);
    DirtyMatchCodeToRemoveMatch(emptyCells, layout);
}

void RigSystemNew::GenerateRandomData(RigLayout& layout, const std::vector<TileTypeRef>& availableTileTypes) {
    engine::Log::Info("<color=cyan>[RigSystem] GenerateRandomData</color>");
    const auto& preset = m_levelData ? m_levelData->difficultyPreset : nullptr;
    const int rockChance = preset ? preset->probabilitySpawnRockBlocker : 0;
    // The first entry of the blocker list serves as the rock. With an empty list no rock is
    // placed, whatever the roll.
    const TileTypeRef rock =
        m_gameplaySetting->blockers.empty() ? nullptr : m_gameplaySetting->blockers.front().tileType;
    const auto level = [this] { return LevelColour(); };
    const auto fallback = [&availableTileTypes] { return Uniform(availableTileTypes); };
    for (const glm::ivec2 cell : m_availableCoordinateList) {
        auto& entry = layout(cell.x, cell.y);
        if (entry) continue;
        const int roll = engine::Random::Range(1, 101);
        // With a rock chance of 5, rolls 1 to 5 place a rock. It is a stack of one tile and skips
        // the neighbour check made for colours.
        if (roll <= rockChance && rock) {
            entry.emplace(std::vector<TileTypeRef>{rock});
            continue;
        }
        const int count = m_levelData ? m_levelData->ColorsPerStack() : 0;
        entry.emplace(static_cast<std::size_t>(std::max(count, 0)));
        for (int depth = 0; depth < count; ++depth) {
            const TileTypeRef layer =
                PickLayer(layout, cell, depth, LevelColour(), level, fallback, kLayerTries);
            (*layout(cell.x, cell.y))[static_cast<std::size_t>(count - 1 - depth)] = layer;
        }
    }
}

// Finds a colour that an open goal wants and that is also in the given table. The result is null
// when there is none, and the callers then turn to the most frequent colour.
TileTypeRef RigSystemNew::GetGoalTileType(const NeighbourTable& tileSetToUse) const {
    const std::vector<TileTypeRef> open = m_goalColours ? m_goalColours() : std::vector<TileTypeRef>{};
    // A single open goal leaves nothing to choose, so no random number is drawn.
    if (open.size() == 1) return Holds(tileSetToUse, open.front()) ? open.front() : nullptr;
    std::vector<TileTypeRef> usable;
    for (const TileTypeRef& colour : open)
        if (Holds(tileSetToUse, colour)) usable.push_back(colour);
    return Uniform(usable);
}

// Compares layers at the same distance from the top, so heights may differ: at depth 1 a stack of
// 3 is read at index 1 and a stack of 5 at index 3. Undecided cells and shorter stacks are passed
// over, so a gap is checked against those neighbours that are already filled.
bool RigSystemNew::IsMatchingNeighbour(const RigLayout& layout, glm::ivec2 cell, const TileTypeRef& kind,
                                       int depth) const {
    for (const glm::ivec3 n : GridUtils::CalculateNeighboursCoordinates({cell.x, 0, cell.y})) {
        const glm::ivec2 c{n.x, n.z};
        if (!IsInGridCoordinate(c) || !layout.InBounds(c.x, c.y)) continue;
        const auto& entry = layout(c.x, c.y);
        if (!entry || static_cast<int>(entry->size()) <= depth) continue;
        if ((*entry)[entry->size() - 1 - static_cast<std::size_t>(depth)] == kind) return true;
    }
    return false;
}

// Floods through tops of the given kind and counts the starting cell as 1 without looking at its
// own top. The search stops as soon as stackLimit is reached, so on success matchLength is that
// limit and not the full size of the group.
bool RigSystemNew::IsCreatingMatchLink(const RigLayout& layout, glm::ivec2 cell, const TileTypeRef& kind,
                                       int& matchLength) const {
    const int stackLimit = m_gameplaySetting->stackLimit;
    std::vector<glm::ivec2> seen{cell};
    std::deque<glm::ivec2> queue{cell};
    matchLength = 1;
    if (matchLength >= stackLimit) return true;
    while (!queue.empty()) {
        const glm::ivec2 current = queue.front();
        queue.pop_front();
        for (const glm::ivec3 n : GridUtils::CalculateNeighboursCoordinates({current.x, 0, current.y})) {
            const glm::ivec2 c{n.x, n.z};
            if (!IsInGridCoordinate(c) || !layout.InBounds(c.x, c.y) || Contains(seen, c)) continue;
            // Marked whether or not the colour fits, so each cell is examined once.
            seen.push_back(c);
            const auto& entry = layout(c.x, c.y);
            if (!entry || entry->empty() || entry->back() != kind) continue;
            queue.push_back(c);
            if (++matchLength >= stackLimit) return true;
        }
    }
    return false;
}

bool RigSystemNew::IsInGridCoordinate(glm::ivec2 cell) const {
    return GridUtils::IsCoordinateInRange(cell.x, cell.y, m_gridSize);
}

// Null stands for both an undecided cell and an empty stack.
TileTypeRef RigSystemNew::TopOf(const RigLayout& layout, glm::ivec2 cell) {
    const auto& entry = layout(cell.x, cell.y);
    return entry && !entry->empty() ? entry->back() : nullptr;
}

// Tries to break up finished groups by exchanging whole stacks between the gaps. Stacks that stood
// on the board before are not touched, and the number of tiles of each colour stays the same.
void RigSystemNew::RearrangeMatchNodes(const std::vector<glm::ivec2>& emptyGridNodes,
                                       RigLayout& layout) const {
    std::vector<glm::ivec2> handled;
    for (const glm::ivec2 c : emptyGridNodes) {
        if (Contains(handled, c)) continue;
        const TileTypeRef avoid = TopOf(layout, c);
        int length = 0;
        if (!IsCreatingMatchLink(layout, c, avoid, length)) continue;
        for (const glm::ivec2 o : emptyGridNodes) {
            if (o == c || Contains(handled, o)) continue;
            // Exchanging two stacks with the same top would leave the link as it was.
            if (TopOf(layout, o) == avoid) continue;
            auto copy = layout(c.x, c.y);
            layout(c.x, c.y) = layout(o.x, o.y);
            layout(o.x, o.y) = std::move(copy);
            handled.push_back(c);
            handled.push_back(o);
        }
    }
}

// Gives a new top to each filled gap whose colour still completes a group. The layers below it are
// kept.
void RigSystemNew::DirtyMatchCodeToRemoveMatch(const std::vector<glm::ivec2>& emptyGridNodes,
                                               RigLayout& layout) {
    for (const glm::ivec2 cell : emptyGridNodes) {
        auto& entry = layout(cell.x, cell.y);
        if (!entry || entry->empty()) continue;
        const TileTypeRef avoid = entry->back();
        std::vector<TileTypeRef> others =
            m_levelData ? m_levelData->selectedTileTypes : std::vector<TileTypeRef>{};
        // The colour to get rid of is left out of the fallback list, so a fallback draw cannot
        // bring it back.
        std::erase(others, avoid);
        int length = 0;
        if (!IsCreatingMatchLink(layout, cell, avoid, length)) continue;
        TileTypeRef candidate = Uniform(others);
        // Colours remaining in the neighbour table are preferred as the first candidate. Once the
        // table is used up, the draw from the level's other colours stands.
        if (!m_unUsedNeighbourTileTypes.empty()) {
            std::vector<TileTypeRef> tableColours;
            for (const auto& [colour, count] : m_unUsedNeighbourTileTypes)
                tableColours.push_back(colour);
            candidate = Uniform(tableColours);
        }
        candidate = PickLayer(
            layout, cell, 0, candidate, [this] { return LevelColour(); },
            [&others] { return Uniform(others); }, kRecolourTries);
        layout(cell.x, cell.y)->back() = candidate;
        // Removed after use, so the next recoloured cell starts from a different neighbour colour.
        Remove(m_unUsedNeighbourTileTypes, candidate);
    }
}

// Counts tops of one colour over the whole grid, wherever they lie. MergeSearch::IsMatchPossible
// is stricter and asks for cells that are connected.
bool RigSystemNew::IsAnyMatchPossible(const GridView& grid) const {
    const int stackLimit = m_gameplaySetting->stackLimit;
    std::vector<std::pair<TileTypeRef, int>> counts;
    for (int x = 0; x < grid.Width(); ++x)
        for (int z = 0; z < grid.Height(); ++z) {
            if (grid.State(x, z) != NodeState::FILLED) continue;
            const TileTypeRef top = grid.TopType(x, z);
            auto it =
                std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == top; });
            // insert returns the new element's position, so the increment below works for new and
            // known colours alike.
            if (it == counts.end()) it = counts.insert(counts.end(), {top, 0});
            if (++it->second >= stackLimit) return true;
        }
    return false;
}

// An empty table gives a null colour with a count of 0.
std::pair<TileTypeRef, int> RigSystemNew::MostFrequent(const NeighbourTable& table) {
    std::pair<TileTypeRef, int> best{nullptr, 0};
    bool any = false;
    for (const auto& entry : table) {
        // Ties keep the order colours were first counted in.
        if (!any || entry.second > best.second) best = entry;
        any = true;
    }
    return best;
}

int RigSystemNew::CountOf(const NeighbourTable& table, const TileTypeRef& kind) {
    for (const auto& [colour, count] : table)
        if (colour == kind) return count;
    return 0;
}

void RigSystemNew::Remove(NeighbourTable& table, const TileTypeRef& kind) {
    // The remaining colours keep their order, and with it the tie-break in MostFrequent.
    std::erase_if(table, [&](const auto& e) { return e.first == kind; });
}

bool RigSystemNew::Holds(const NeighbourTable& table, const TileTypeRef& kind) {
    return std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == kind; });
}

} // namespace Zanto::Vantor
