/*
 * Holds a level's play state and colour draws, and builds the level from its asset file. Load
 * reads and checks the fields once; SelectPieceTypeAndGoals must then run at every start, because
 * it seeds the generator, picks the colours and turns the goal rows into tile kinds. Later calls
 * for stack counts and tile colours draw from that one generator, so the number and order of draws
 * decide what a level deals. While colour goals are open, a subscription to the goal manager moves
 * finished colours from the goal list to the other list, which shifts the odds of later draws.
 */
#include "game/board/leveldata/LevelDataSO.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/Assets.h"
#include "game/board/leveldata/BoardAssetReaders.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/goal/GoalManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Zanto::Vantor {

namespace {

// Cell (3, 2) becomes "NODE:3|2"; both kinds of grid node share this form.
std::string NodeName(glm::ivec2 coordinates) {
    return "NODE:" + std::to_string(coordinates.x) + "|" + std::to_string(coordinates.y);
}

bool Contains(const std::vector<TileTypeRef>& list, const TileTypeRef& kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
}

// The blocker kind a blocker goal counts; ValidateLevel makes sure the tuning asset lists it.
TileTypeRef BlockerKind(const GameplaySettingSO& settings, std::size_t index) {
    // The index is a fixed position in the tuning asset's blocker list, 0 for rock and 1 for ice.
    // With a single blocker listed, an ice goal ends up here, logs the error and gets no kind.
    if (index >= settings.blockers.size()) {
        engine::Log::Error("[LevelDataSO] the tuning asset has no blocker " + std::to_string(index) +
                           " for a blocker goal");
        return nullptr;
    }
    return settings.blockers[index].tileType;
}

} // namespace

void GridNodeData::SetName() {
    name = NodeName(gridCoordinates);
}

void NewGridNodeData::SetName() {
    name = NodeName(gridCoordinates);
}

// The subscribed callback captures the level's this pointer, so the subscription must not outlive
// the level that owns it.
LevelDataSO::GoalCompleteSubscription::~GoalCompleteSubscription() {
    Reset();
}

// May be called repeatedly: the first call clears the reference and the id, and later ones find no
// manager and do nothing. A manager that is already gone is skipped the same way.
void LevelDataSO::GoalCompleteSubscription::Reset() {
    if (GoalManager* manager = goalManager.Get()) manager->OnGoalCompleteEvent.Unsubscribe(id);
    goalManager = nullptr;
    id = 0;
}

// Const, yet it rewrites the whole per-start state: generator, colour lists, goals and
// subscription. Call it before any draw; a repeat call with the same index and settings replays
// the same choice of goal colours.
void LevelDataSO::SelectPieceTypeAndGoals(int levelIndex, const GameplaySettingSO& settings) const {
    // A level started again (a new scene, or the same one) listens to the goal manager of this start only.
    m_goalCompleteSubscription.Reset();
    // Seeding comes before the goals are converted, since their colours are the first values taken
    // from the sequence.
    random.emplace(levelIndex);

    // The negative clamp must come before the cast, or -1 would become a huge unsigned number and
    // select every colour. A maxColorCount of 7 with 5 piece templates gives 5 colours, taken from
    // the front of the list.
    const std::size_t colourCount =
        std::min(static_cast<std::size_t>(std::max(maxColorCount, 0)), settings.pieces.size());
    selectedTileTypes.clear();
    for (std::size_t i = 0; i < colourCount; ++i)
        selectedTileTypes.push_back(settings.pieces[i].tileType);

    // Only Specific rows take a colour of their own; Any and blocker rows need none.
    const auto specificRows = std::count_if(goalList.begin(), goalList.end(), [](const GoalInfo& goal) {
        return goal.goalType == GoalType::Specific;
    });
    // Each Specific row needs a colour no other row has. Three such rows with two colours would
    // keep the draw loop in ConvertGoalIntoToTileTypeGoal searching for ever, so the start stops
    // here with no goals.
    if (static_cast<std::size_t>(specificRows) > selectedTileTypes.size()) {
        engine::Log::Error("Goals are out of capacity");
        // Goals left over from an earlier start would name colours this start did not choose.
        collectGoals.clear();
        goalSpecificTileTypes.clear();
        // With no goal colours, all selected colours count as the others, so GetRandomTileType
        // still has its full range to pick from.
        goalExcludedTileTypes = selectedTileTypes;
        specificGoalCount = 0;
        return;
    }
    ConvertGoalIntoToTileTypeGoal(settings);
}

// Splits the selected colours into goal colours and the rest. With red, green and blue selected
// and one Specific row that draws green, the goal list holds green and the excluded list red and
// blue. Expects the subscription to have been reset and the generator seeded by the caller.
void LevelDataSO::ConvertGoalIntoToTileTypeGoal(const GameplaySettingSO& settings) const {
    specificGoalCount = 0;
    // One goal per goalList row at the same index, so the two lists can be read side by side.
    collectGoals.assign(goalList.size(), TileTypeGoal{});
    goalExcludedTileTypes = selectedTileTypes;
    goalSpecificTileTypes.clear();
    // Only asked for membership, so the order in which the set sorts its references cannot
    // influence the draws.
    std::set<TileTypeRef> used;

    for (std::size_t i = 0; i < goalList.size(); ++i) {
        TileTypeGoal& goal = collectGoals[i];
        goal.amount = goalList[i].amount;
        switch (goalList[i].goalType) {
        case GoalType::Any:
            goal.tileType = nullptr;
            break;
        case GoalType::Specific: {
            // One draw per try: the set-up is replayed from the seed, so even a rejected draw counts.
            TileTypeRef colour;
            // Ends because the caller has checked that there are at least as many colours as
            // Specific rows; this relies on the selected colours being distinct.
            do {
                colour = selectedTileTypes[static_cast<std::size_t>(
                    GetRandomInteger(0, static_cast<int>(selectedTileTypes.size()), false))];
            } while (used.count(colour) > 0);
            used.insert(colour);
            goalSpecificTileTypes.push_back(colour);
            std::erase(goalExcludedTileTypes, colour);
            goal.tileType = colour;
            ++specificGoalCount;
            break;
        }
        case GoalType::IceBlocker:
            goal.tileType = BlockerKind(settings, 1);
            break;
        case GoalType::RockBlocker:
            goal.tileType = BlockerKind(settings, 0);
            break;
        }
    }

    // Without a colour goal there is no bias to withdraw later, so nothing is subscribed. The same
    // holds when no goal manager exists yet: goal colours then stay in the goal list for the whole
    // start.
    if (goalSpecificTileTypes.empty()) return;
    GoalManager* manager = GoalManager::Instance.Get();
    if (manager == nullptr) return;
    m_goalCompleteSubscription.goalManager = engine::Ref<GoalManager>(manager);
    m_goalCompleteSubscription.id = manager->OnGoalCompleteEvent.Subscribe(
        [this](const TileTypeRef& tileType) { OnGoalCompleteListner(tileType); });
}

// Not a plain getter: with a non-empty table each call consumes a draw, so an extra call changes
// everything dealt after it.
int LevelDataSO::StackCount() const {
    return GetAmountChanceValue(spawnStacks);
}

int LevelDataSO::ColorsPerStack() const {
    return GetAmountChanceValue(colorsPerStack);
}

// Walks the rows adding up their percentages and returns the first row whose running sum reaches
// the roll. With rows of count 2 at 30 percent and count 3 at 70 percent, a roll of 30 gives 2 and
// a roll of 31 gives 3, as the sum is then 100. An empty table gives 1 without a draw; rows that
// add up to less than the roll also give 1.
int LevelDataSO::GetAmountChanceValue(const std::vector<AmountChancePair>& table) const {
    if (table.empty()) return 1;
    const int roll = GetRandomInteger(1, 100, false);
    int sum = 0;
    for (const AmountChancePair& row : table) {
        sum += row.percent;
        if (sum >= roll) return row.count;
    }
    return 1;
}

TileTypeRef LevelDataSO::GetRandomTileType(bool trueRand) const {
    // Drawn whether or not the bias applies, so the level's sequence does not depend on the preset.
    const int roll = GetRandomInteger(1, 101, trueRand);
    // The chance is a percentage held against a roll of 1 to 100: at 30, rolls 1 to 30 pick a goal
    // colour and 31 to 100 another one. At 0 the roll is ignored and all selected colours are
    // equally likely.
    const int goalChance = difficultyPreset ? difficultyPreset->probabilitySpawnGoalColors : 0;

    const std::vector<TileTypeRef>* list = &selectedTileTypes;
    if (goalChance > 0) {
        const bool haveGoal = !goalSpecificTileTypes.empty();
        const bool haveOther = !goalExcludedTileTypes.empty();
        if (haveGoal && haveOther)
            list = roll <= goalChance ? &goalSpecificTileTypes : &goalExcludedTileTypes;
        else if (haveGoal)
            list = &goalSpecificTileTypes;
        else if (haveOther)
            list = &goalExcludedTileTypes;
    }
    // The second draw of the pair. Which colour an index means depends on the chosen list and its
    // current order, so the lists must change in the same order for a replay to match.
    const int index = GetRandomInteger(0, static_cast<int>(list->size()), trueRand);
    // A level with no colours is refused when it loads; the draw above is still taken for the sequence.
    if (list->empty()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

// The upper bound is exclusive for both generators, which lets callers pass a list's size to get a
// valid index. With trueRand the level's own generator is left untouched, so such draws do not
// disturb the seeded sequence.
int LevelDataSO::GetRandomInteger(int min, int max, bool trueRand) const {
    if (trueRand) return engine::Random::Range(min, max);
    if (!random) {
        // Only a level that was never started has no generator; its draws cannot be replayed anyway.
        engine::Log::Error("[LevelDataSO] " + Name() + ": a draw before SelectPieceTypeAndGoals");
        return engine::Random::Range(min, max);
    }
    return random->Next(min, max);
}

// The pointer leads into newGridData and is valid only until that list changes. It is null for
// coordinates without an entry, which includes every cell when the list is empty.
const NewGridNodeData* LevelDataSO::NodeByCoordinate(glm::ivec2 coordinates) const {
    for (const NewGridNodeData& node : newGridData)
        if (node.IsCoordinateMatching(coordinates)) return &node;
    return nullptr;
}

void LevelDataSO::OnGoalCompleteListner(const TileTypeRef& tileType) const {
    // A colour reported twice is no longer in the goal list the second time and stops here;
    // otherwise it would be added to the other list again and be drawn twice as often.
    if (tileType == nullptr || !Contains(goalSpecificTileTypes, tileType)) return;
    std::erase(goalSpecificTileTypes, tileType);
    goalExcludedTileTypes.push_back(tileType);
    // Once the last goal colour is done, the other list holds all selected colours again and there
    // is nothing left to listen for.
    if (goalSpecificTileTypes.empty()) m_goalCompleteSubscription.Reset();
}

TileTypeRef LevelDataSO::GetRandomTileTypeIngoreExcluded(const std::map<TileTypeRef, int>& excluded) const {
    // The result is dropped on purpose of the sequence: with the index draw below, this takes two
    // draws, the same as GetRandomTileType.
    GetRandomInteger(1, 101, false);
    std::vector<TileTypeRef> remaining;
    // Goes through the selected colours rather than the map, so the candidates keep the tuning
    // asset's order and an index means the same colour on every run.
    for (const TileTypeRef& colour : selectedTileTypes)
        if (excluded.count(colour) == 0) remaining.push_back(colour);
    // When every colour is excluded, one is drawn from the full selection regardless. The final
    // draw still runs on that one-entry list, so this path takes three draws instead of two.
    if (remaining.empty()) {
        const int index = GetRandomInteger(0, static_cast<int>(selectedTileTypes.size()), false);
        if (selectedTileTypes.empty()) return nullptr;
        remaining.push_back(selectedTileTypes[static_cast<std::size_t>(index)]);
        engine::Log::Warning("HAD TO ADD RANDOM NO OTHER OPTION");
    }
    return remaining[static_cast<std::size_t>(
        GetRandomInteger(0, static_cast<int>(remaining.size()), false))];
}

// Replaces the grid row by row with x running fastest, so a cell sits at index z * width + x: on a
// board 3 wide, cell (2, 1) is entry 5. The row number z is stored as the y of the coordinates.
// The new nodes have no piece type.
void LevelDataSO::CreateGridData() {
    gridData.clear();
    gridData.reserve(static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0)));
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            GridNodeData node;
            node.gridCoordinates = {x, z};
            node.SetName();
            gridData.push_back(std::move(node));
        }
    }
}

namespace {

namespace R = BoardAssetReaders;

// Must equal the number of GoalType kinds handled in ConvertGoalIntoToTileTypeGoal; it bounds the
// integers accepted for goalType, so a new kind needs both changed.
constexpr int kGoalTypeCount = 4;
// Tiles or colour layers of one stack, and cells along one side of the board: generous, but a typo of a
// few extra digits must not build millions of tiles.
constexpr engine::AssetReader::IntRange kTilesPerStack{0, 100};
constexpr engine::AssetReader::IntRange kBoardSide{1, 100};

// Keeps the file's row order, which matters because GetAmountChanceValue adds the percentages up
// from the first row.
std::vector<AmountChancePair> ReadCountTable(const engine::AssetReader& reader, std::string_view field) {
    std::vector<AmountChancePair> table;
    for (const engine::AssetReader& row : reader.OptionalArray(field))
        table.push_back({row.Int("count", kTilesPerStack), row.Int("percent", R::kPercent)});
    return table;
}

std::string BoardSize(const LevelDataSO& level) {
    return std::to_string(level.width) + " x " + std::to_string(level.height);
}

// Per-cell lists are looked up by coordinates: an entry outside the board or a second entry for one cell
// would leave some cell without its entry.
template <class Node>
void CheckCellList(const engine::AssetReader& reader, std::string_view field, const std::vector<Node>& nodes,
                   const LevelDataSO& level) {
    // Leaving the list out is allowed; only a list that is present has to cover the board.
    if (nodes.empty()) return;
    const std::size_t cells = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    // The three checks work together: the right number of entries, all inside the board and none
    // repeated, means each cell has exactly one. On a 2 x 2 board, four entries with (0, 0) twice
    // pass the count but leave a cell bare, and the set catches that.
    if (nodes.size() != cells)
        reader.Fail(field, "holds " + std::to_string(nodes.size()) + " entries; a " + BoardSize(level) +
                               " board needs one per cell, " + std::to_string(cells));
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const glm::ivec2 c = nodes[i].gridCoordinates;
        const std::string place = std::string(field) + "[" + std::to_string(i) + "].gridCoordinates";
        if (c.x < 0 || c.x >= level.width || c.y < 0 || c.y >= level.height)
            reader.Fail(place, fmt::format("({}, {}) lies outside the {} board", c.x, c.y, BoardSize(level)));
        if (!seen.insert({c.x, c.y}).second)
            reader.Fail(place,
                        "a second entry for cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    }
}

} // namespace

std::shared_ptr<LevelDataSO> LevelDataSO::Load(const engine::AssetReader& reader) {
    auto level = std::make_shared<LevelDataSO>();
    level->cameraSize = reader.Float("cameraSize", level->cameraSize, {1.0f, 1000.0f});
    level->gridForcedCenter = R::Vec3(reader, "gridForcedCenter", level->gridForcedCenter);
    level->energyStartCount = reader.Int("energyStartCount", level->energyStartCount, R::kCount);
    level->isEnergyInfinite = reader.Bool("isEnergyInfinite", level->isEnergyInfinite);
    level->isEnergyBarHidden = reader.Bool("isEnergyBarHidden", level->isEnergyBarHidden);
    level->isPowerupHidden = reader.Bool("isPowerupHidden", level->isPowerupHidden);
    level->maxColorCount = reader.Int("maxColorCount", level->maxColorCount, R::kCount);
    if (level->maxColorCount < 1)
        reader.Fail("maxColorCount",
                    "a level needs at least 1 colour, found " + std::to_string(level->maxColorCount));
    level->difficultyPreset = reader.OptionalAssetRef<DifficultyPresetSO>("difficultyPreset");
    if (!level->difficultyPreset) level->difficultyPreset = DifficultyPresetSO::Zero();
    level->movesPossibleAtStart = reader.Int("movesPossibleAtStart", level->movesPossibleAtStart, R::kCount);
    level->spawnStacks = ReadCountTable(reader, "spawnStacks");
    level->colorsPerStack = ReadCountTable(reader, "colorsPerStack");
    for (const engine::AssetReader& row : reader.OptionalArray("goalList"))
        level->goalList.push_back(
            {row.Enum<GoalType>("goalType", kGoalTypeCount), row.Int("amount", 0, R::kCount)});
    level->width = reader.Int("width", level->width, kBoardSide);
    level->height = reader.Int("height", level->height, kBoardSide);
    if (level->width < 1)
        reader.Fail("width", "a board needs at least 1 column, found " + std::to_string(level->width));
    if (level->height < 1)
        reader.Fail("height", "a board needs at least 1 row, found " + std::to_string(level->height));
    level->cellSize = R::Vec2(reader, "cellSize", level->cellSize);
    level->offset = R::Vec2(reader, "offset", level->offset);

    for (const engine::AssetReader& entry : reader.OptionalArray("gridData")) {
        GridNodeData node;
        node.gridCoordinates = R::IntPair(entry, "gridCoordinates");
        // The name is built from the coordinates first and then serves as the default, so an entry
        // without a name of its own still gets one.
        node.SetName();
        node.name = entry.String("name", node.name);
        node.pieceType = entry.OptionalAssetRef<TileTypeSO>("pieceType");
        level->gridData.push_back(std::move(node));
    }
    for (const engine::AssetReader& entry : reader.OptionalArray("newGridData")) {
        NewGridNodeData node;
        node.gridCoordinates = R::IntPair(entry, "gridCoordinates");
        node.SetName();
        node.name = entry.String("name", node.name);
        for (const engine::AssetReader& kind : entry.OptionalArray("pieceTypes"))
            node.pieceTypes.push_back(kind.AsAssetRef<TileTypeSO>());
        level->newGridData.push_back(std::move(node));
    }
    // Has to follow the reading of width, height and both lists, as each entry is measured against
    // the final board size.
    CheckCellList(reader, "gridData", level->gridData, *level);
    CheckCellList(reader, "newGridData", level->newGridData, *level);

    // Accepted for the designers' sake; nothing in the game reads them.
    for (const char* field :
         {"newFallingPiecesLeadingMatchColor", "newFallingPiecesLeadingMatchCount", "colorIndex",
          "matchNodes", "availableNodes", "matchCheckedNodes", "riggingIncrement"})
        R::Ignore(reader, field);
    return level;
}

namespace {
// Runs during static initialisation, so the kind is known by its type name before main asks for a
// level; the flag exists only to trigger the call.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<LevelDataSO>("LevelDataSO", &LevelDataSO::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Vantor
