/*
 * Builds the grid of slots and resolves it after a placement. StartCheckingGrid clears groups of
 * four or more touching elements of one kind; if slots are then empty, SpawningRowProcess lets
 * elements fall, spawns a row and waits for the moves, round after round until the grid is full,
 * then starts the check again. The cycle ends when a check leaves no slot empty. m_resolving stays
 * set across these hand-overs, which keeps a second cycle from starting.
 */
#include "game/mechanics/grid/GridGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/mechanics/grid/GridElementsSpawnerController.h"
#include "game/mechanics/grid/GridEvents.h"

#include <algorithm>
#include <array>

namespace Zanto::Grid {

namespace {

// Without a state provider the level counts as still running.
bool LevelHasEnded() {
    GameStateProvider* provider = GameStateProvider::Instance.Get();
    if (!provider) return false;
    return HasFlag(provider->CurrentState, GameState::Win) ||
           HasFlag(provider->CurrentState, GameState::Lose);
}

// Guards a win or a loss reached during the cycle from being overwritten by the cycle's own Grid
// and Play states.
void ChangeStateUnlessEnded(GameState state) {
    GameStateProvider* provider = GameStateProvider::Instance.Get();
    if (provider && !LevelHasEnded()) provider->ChangeGameState(state);
}

} // namespace

void GridGenerator::Awake() {
    SceneSingleton::Awake();
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    const auto container = provider ? provider->CurrentSettings() : nullptr;
    if (container) {
        settings = container->GetSettings<GridGeneratorSettings>();
        animationSettings = container->GetSettings<GridAnimationSettings>();
    } else {
        DebugsController::Send("GridGenerator: there is no current game mode to take the grid settings from.",
                               DebugType::Error);
    }
    if (!settings) return;
    // The size must be set before GenerateGrid, which loops over it and also centres the slots by
    // it.
    Height = settings->height;
    Width = settings->width;
    if (generateOnAwake) GenerateGrid();
}

void GridGenerator::Start() {
    m_placedListener = GridEvents::OnGridElementPlaced.Subscribe([this] { OnGridElementPlaced(); });
    m_listening = true;
}

void GridGenerator::OnDestroy() {
    // The object can be destroyed before Start has run, and then there is no subscription to
    // remove.
    if (m_listening) GridEvents::OnGridElementPlaced.Unsubscribe(m_placedListener);
    m_listening = false;
}

void GridGenerator::OnGridElementPlaced() {
    // The running cycle ends on a full check of the grid, which covers this placement too; a second cycle
    // would clear and drop the same elements twice.
    if (m_resolving) return;
    StartCheckingGrid().Forget();
}

// --- Geometry and set-up ---

void GridGenerator::GenerateGrid() {
    if (!settings) return;
    // Slots are added from the bottom row up, left to right. GridSlots keeps that order, and the
    // fall passes depend on it.
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool valid =
                settings->targetFormation ? settings->targetFormation->IsValidByID({x, y}) : true;
            // A hole still gets an object of its own from the invalid template, but it is not
            // listed in GridSlots.
            AddGridElement(x, y, valid ? settings->gridSlotTemplate : settings->invalidSlotTemplate, valid);
        }
    }
}

GridSlot* GridGenerator::AddGridElement(int x, int y, const std::string& elementToInstantiate,
                                        bool validSlot) {
    engine::GameObject* object = engine::Instantiate(elementToInstantiate, &GetTransform());
    if (!object) return nullptr;
    object->GetTransform().SetLocalPosition(PositionAtCoordinates(x, y, 0));
    GridSlot* slot = object->GetComponent<GridSlot>();
    if (!slot) {
        DebugsController::Send("The grid slot template " + elementToInstantiate + " has no GridSlot.",
                               DebugType::Error);
        return nullptr;
    }
    slot->SetId({x, y});
    slot->ValidSlot = validSlot;
    if (validSlot) GridSlots.emplace_back(slot);
    return slot;
}

// Centres the grid on the generator's origin. With Width 4 and a cell size of 1, column 0 lies at
// 0 - 2 + 0.5 = -1.5 and column 3 at 1.5.
glm::vec3 GridGenerator::PositionAtCoordinates(int x, int y, int z) const {
    const float cellSize = settings ? settings->cellSize : 1.0f;
    return {(static_cast<float>(x) - static_cast<float>(Width) * 0.5f + 0.5f) * cellSize,
            (static_cast<float>(y) - static_cast<float>(Height) * 0.5f + 0.5f) * cellSize,
            static_cast<float>(z) * cellSize};
}

void GridGenerator::OrderList() {
    // References whose slot is gone count as id 0. The stable sort keeps entries with equal ids in
    // their present order.
    std::stable_sort(GridSlots.begin(), GridSlots.end(), [](const auto& a, const auto& b) {
        const int ia = a ? a->GetUniqueId() : 0;
        const int ib = b ? b->GetUniqueId() : 0;
        return ia < ib;
    });
}

void GridGenerator::ReplaceGridElement(const GridSlot& old, GridSlot& newElement) {
    for (auto& entry : GridSlots) {
        // Changes only the list entry: the old slot is not destroyed, and the new one keeps its
        // own id.
        if (entry == &old) {
            entry = engine::Ref<GridSlot>(newElement);
            return;
        }
    }
}

// --- Queries ---

GridSlot* GridGenerator::GetSlotByID(glm::ivec2 wantedID) const {
    // Ids outside the grid, such as (-1, 0), and holes match no entry and end in the message and
    // null. The neighbour searches count on this and probe past the edge without a bounds check.
    for (const auto& entry : GridSlots) {
        GridSlot* slot = entry.Get();
        if (!slot || slot->id != wantedID) continue;
        if (!slot->ValidSlot) {
            DebugsController::Send("Grid slot with ID " + GridSlot::IdText(wantedID) +
                                   " is not a valid slot");
            return nullptr;
        }
        return slot;
    }
    DebugsController::Send("Grid slot with ID " + GridSlot::IdText(wantedID) + " does not exist");
    return nullptr;
}

std::vector<GridSlot*> GridGenerator::GetListOfEmptySlots() const {
    std::vector<GridSlot*> empty;
    for (const auto& entry : GridSlots)
        if (GridSlot* slot = entry.Get(); slot && slot->ValidSlot && !slot->HasElement())
            empty.push_back(slot);
    DebugsController::Send("Count of empty slots: " + std::to_string(empty.size()));
    return empty;
}

GridSlot* GridGenerator::GetEmptySlot() const {
    for (const auto& entry : GridSlots)
        if (GridSlot* slot = entry.Get(); slot && slot->ValidSlot && !slot->HasElement()) return slot;
    DebugsController::Send("There is no empty slots!");
    return nullptr;
}

std::vector<GridSlot*> GridGenerator::GetHighestSlots() const {
    std::vector<GridSlot*> highest;
    // Goes down from the top and stops at the first row with room. If row 2 is full and row 1 has
    // two gaps, the result is those two gaps; a full grid gives an empty list.
    for (int y = Height - 1; y >= 0 && highest.empty(); --y) {
        for (int x = 0; x < Width; ++x) {
            GridSlot* slot = GetSlotByID({x, y});
            if (slot && slot->ValidSlot && !slot->HasElement()) highest.push_back(slot);
        }
    }
    return highest;
}

std::vector<GridSlot*> GridGenerator::GetSlotsWithHeight(int height) const {
    std::vector<GridSlot*> row;
    for (const auto& entry : GridSlots)
        if (GridSlot* slot = entry.Get(); slot && slot->ValidSlot && slot->id.y == height)
            row.push_back(slot);
    return row;
}

std::vector<GridSlot*> GridGenerator::GetSlotsWithWidth(int width) const {
    std::vector<GridSlot*> column;
    for (const auto& entry : GridSlots)
        if (GridSlot* slot = entry.Get(); slot && slot->ValidSlot && slot->id.x == width)
            column.push_back(slot);
    return column;
}

std::vector<GridSlot*> GridGenerator::GetSlotsWithHeightFromList(const std::vector<GridSlot*>& list,
                                                                 int height) {
    std::vector<GridSlot*> row;
    for (GridSlot* slot : list)
        if (slot && slot->id.y == height) row.push_back(slot);
    return row;
}

int GridGenerator::GetAmountThatMatchData(const GridElementData& targetData) const {
    int amount = 0;
    for (const auto& entry : GridSlots) {
        GridSlot* slot = entry.Get();
        // Kinds are compared by address, so it is the same asset that counts, not an equal colour.
        if (slot && slot->ValidSlot && slot->HasElement() &&
            slot->ElementInside->CurrentData.get() == &targetData)
            ++amount;
    }
    return amount;
}

GridSlot* GridGenerator::GetSlotAboveWithElement(const GridSlot& slotBelow) const {
    // Returns the first match in list order, which is the nearest one only while the rows are in
    // ascending order. Holes in between are passed over.
    for (const auto& entry : GridSlots) {
        GridSlot* slot = entry.Get();
        if (slot && slot->id.x == slotBelow.id.x && slot->id.y > slotBelow.id.y && slot->HasElement())
            return slot;
    }
    return nullptr;
}

// Looks straight up first and stops at a hole or at the first element. If that finds nothing it
// tries the slots diagonally above, left before right. With a hole at (2, 2), slot (2, 1) can be
// fed from (1, 2) or else (3, 2), which is how space below a hole gets filled.
GridSlot* GridGenerator::GetSlotAboveWithElementStep(const GridSlot& slotBelow) const {
    const glm::ivec2 below = slotBelow.id;
    for (int y = below.y + 1; y < Height; ++y) {
        GridSlot* slot = GetSlotByID({below.x, y});
        if (!slot || !slot->ValidSlot) break;
        if (slot->HasElement()) return slot;
    }
    if (GridSlot* upLeft = GetSlotByID({below.x - 1, below.y + 1}); upLeft && upLeft->HasElement())
        return upLeft;
    if (GridSlot* upRight = GetSlotByID({below.x + 1, below.y + 1}); upRight && upRight->HasElement())
        return upRight;
    return nullptr;
}

// --- Moves ---

void GridGenerator::TryToSwapElements(GridSlot& first, GridSlot& second) {
    // Remembered first, because assigning to the first slot replaces its ElementInside.
    GridElement* firstElement = first.HasElement() ? first.ElementInside.Get() : nullptr;
    if (second.HasElement()) {
        first.AssignElement(*second.ElementInside);
        // Only the element arriving in the first slot is sent moving here, and the event is raised
        // only when the second slot held one. The element given to the second slot gets no
        // GoToSlot from this method.
        first.ElementInside->GoToSlot();
        GridEvents::OnGridsSwappingPositons.Invoke();
    } else {
        first.ElementInside = nullptr;
    }
    if (firstElement)
        second.AssignElement(*firstElement);
    else
        second.ElementInside = nullptr;
}

void GridGenerator::UpdateElementsSlots() {
    for (const auto& entry : GridSlots) {
        GridSlot* slot = entry.Get();
        if (!slot || slot->HasElement()) continue;
        // Unlike the step version, this takes an element from any height in the column, even
        // across holes.
        if (GridSlot* above = GetSlotAboveWithElement(*slot)) slot->AssignElementFromSlot(*above);
    }
}

void GridGenerator::UpdateElementsSlotsByStep() {
    // Lower slots come first, so a slot that gives its element away is visited afterwards and can
    // be refilled in the same pass. This changes assignments only; UpdateElementsPositions starts
    // the moves.
    for (const auto& entry : GridSlots) {
        GridSlot* slot = entry.Get();
        if (!slot || !slot->ValidSlot || slot->HasElement()) continue;
        if (GridSlot* above = GetSlotAboveWithElementStep(*slot)) slot->AssignElementFromSlot(*above);
    }
}

// --- The resolve cycle ---

bool GridGenerator::AnyEmptySlot() const {
    // The same test as in GetEmptySlot, without the log message.
    return std::any_of(GridSlots.begin(), GridSlots.end(), [](const engine::Ref<GridSlot>& entry) {
        GridSlot* slot = entry.Get();
        return slot && slot->ValidSlot && !slot->HasElement();
    });
}

engine::Task<> GridGenerator::StartCheckingGrid() {
    // Set before the first wait, so a placement raised while the check is pausing finds the cycle
    // already running.
    m_resolving = true;
    ChangeStateUnlessEnded(GameState::Grid);
    co_await LookForGeneralMatches();
    // Decided by empty slots, not by matches: a grid that had gaps before the check is filled even
    // if nothing was cleared.
    if (!AnyEmptySlot()) {
        m_resolving = false;
        ChangeStateUnlessEnded(GameState::Play);
        co_return;
    }
    // Not awaited, so this task ends here while the filling goes on. The flag stays set and passes
    // to that process.
    SpawningRowProcess().Forget();
}

// Finds all groups before clearing any, since removing elements during the search would change
// what later slots find beside them.
engine::Task<> GridGenerator::LookForGeneralMatches() {
    std::vector<GridSlot*> visited;
    std::vector<std::vector<GridSlot*>> groups;
    for (const auto& entry : GridSlots) {
        GridSlot* slot = entry.Get();
        if (!slot || !slot->HasElement() || std::find(visited.begin(), visited.end(), slot) != visited.end())
            continue;
        std::vector<GridSlot*> group = CheckSlotForMatch(*slot);
        // Groups that are too small are marked as visited too, so each group is searched only once
        // and no slot can land in two groups.
        visited.insert(visited.end(), group.begin(), group.end());
        if (group.size() >= 4) groups.push_back(std::move(group));
    }
    // Without a group there is neither a pause nor a finish event.
    if (groups.empty()) co_return;

    for (const auto& group : groups)
        MatchFound(GrabElementsFromSlots(group));
    // One pause covers all the groups, which were cleared together above.
    co_await AwaitExtensions::Seconds(animationSettings ? animationSettings->gridElementClearDuration : 0.0f);
    GridEvents::OnFinishClearingGrids.Invoke();
}

engine::Task<> GridGenerator::SpawningRowProcess() {
    while (true) {
        GridElementsSpawnerController* spawner = GridElementsSpawnerController::Instance.Get();
        if (!spawner) {
            // Nothing would ever fill the grid: stop here rather than fall for ever.
            DebugsController::Send(
                "GridGenerator: there is no GridElementsSpawnerController to fill the grid.",
                DebugType::Error);
            // Released so that a later placement can start a new cycle.
            m_resolving = false;
            co_return;
        }
        // The fall comes before the spawn: elements leaving the top make room there, and the new
        // row goes into those slots. The wait then lets both kinds of move finish together.
        UpdateElementsSlotsByStep();
        spawner->SpawnRow();
        co_await UpdateElementsPositions();
        if (!AnyEmptySlot()) {
            // Fallen and new elements may have formed new groups, so a full grid goes back to the
            // check, which either clears again or ends the cycle.
            StartCheckingGrid().Forget();
            co_return;
        }
    }
}

engine::Task<> GridGenerator::UpdateElementsPositions() {
    for (int y = 0; y < Height; ++y)
        for (GridSlot* slot : GetSlotsWithHeight(y))
            if (slot->HasElement()) slot->ElementInside->GoToSlot();
    // The wait is as long as one move, since all the tweens were started together. The 0.4
    // fallback must match the one in GridElement::GoToSlot, or the event would come before or
    // after the moves end.
    co_await AwaitExtensions::Seconds(animationSettings ? animationSettings->gridElementMoveDuration : 0.4f);
    GridEvents::OnGridElementsFinishMoving.Invoke();
}

// --- Group search ---

std::vector<GridSlot*> GridGenerator::CheckSlotForMatch(GridSlot& slot) const {
    // The starting slot is in the list from the outset, so it counts towards the group and is not
    // added again by a neighbour. An empty slot gives a list of one.
    std::vector<GridSlot*> list{&slot};
    CheckNeighboursForMatch(slot, list);
    return list;
}

// A recursive flood fill in which the list is both the result and the record of visited slots.
// With one kind at (0, 0), (1, 0), (2, 0) and (2, 1), a start at (0, 0) adds (1, 0), that call
// adds (2, 0), and the next adds (2, 1): four slots, enough to clear.
void GridGenerator::CheckNeighboursForMatch(GridSlot& slot, std::vector<GridSlot*>& list) const {
    if (!slot.HasElement()) return;
    const GridElementData* kind = slot.ElementInside->CurrentData.get();
    const glm::ivec2 id = slot.id;
    // Up, right, down, left.
    const std::array<GridSlot*, 4> neighbours{GetSlotByID({id.x, id.y + 1}), GetSlotByID({id.x + 1, id.y}),
                                              GetSlotByID({id.x, id.y - 1}), GetSlotByID({id.x - 1, id.y})};
    std::array<bool, 4> kept{};
    for (int i = 3; i >= 0; --i) {
        GridSlot* n = neighbours[i];
        if (!n || !n->ValidSlot || !n->HasElement() || n->ElementInside->CurrentData.get() != kind) continue;
        // This test ends the recursion; without it two neighbours would keep adding each other.
        if (std::find(list.begin(), list.end(), n) != list.end()) continue;
        list.push_back(n);
        kept[i] = true;
    }
    // All matching neighbours are listed before the first is followed. Only those added by this
    // call are followed, as the others are already being handled by another call.
    for (int i = 0; i < 4; ++i)
        if (kept[i]) CheckNeighboursForMatch(*neighbours[i], list);
}

std::vector<engine::Ref<GridElement>>
GridGenerator::GrabElementsFromSlots(const std::vector<GridSlot*>& slots) {
    std::vector<engine::Ref<GridElement>> elements;
    // Keeps the group's order and skips slots that have been emptied meanwhile.
    for (GridSlot* slot : slots)
        if (slot && slot->HasElement()) elements.push_back(slot->ElementInside);
    return elements;
}

void GridGenerator::MatchFound(const std::vector<engine::Ref<GridElement>>& elements) {
    // Raised first, while listeners can still read the elements' kinds and slots.
    GridEvents::OnGridElementsCleared.Invoke(elements);
    // Each reference is tested again because a listener may have destroyed its element.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (GridElement* element = it->Get()) element->Clear();
}

} // namespace Zanto::Grid
