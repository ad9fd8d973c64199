/*
 * Checks how a grid is laid out, clears groups of equal elements, lets others fall and refills
 * itself. SetUp prepares settings, providers and event recorders; Build then loads a scene with
 * the generator and spawner, and Fill places elements from rows of text. Raising
 * OnGridElementPlaced starts a resolve cycle, and Settle steps the harness until that cycle ends.
 * Build has to come before Fill, Put, KindAt and Settle, because they use the grid pointer it
 * sets.
 */
#include "game/mechanics/grid/GridGenerator.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateEvents.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/mechanics/grid/GridElementsSpawnerController.h"
#include "game/mechanics/grid/GridEvents.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace grid_test {

using namespace Zanto::Grid;
using Zanto::GameState;
using Zanto::GameStateProvider;

// Hands out 0, 1, 2, ... of every asked range in turn, so a refilled row cycles through the kinds and no
// group of four forms by chance.
class CyclingSource : public engine::RandomSource {
public:
    // Range(0, 4) gives 0, 1, 2, 3, 0 on successive calls. The counter is shared by ranges of
    // different sizes, and an empty range returns min before the modulo, which would otherwise
    // divide by zero.
    int Range(int min, int maxExclusive) override {
        return maxExclusive <= min ? min : min + (m_next++ % (maxExclusive - min));
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }

private:
    int m_next = 0;
};

// Exists for the lambda's side effect: the templates are registered once while globals are
// initialised, not once per test. The names must match those put into the settings in SetUp.
const bool kTemplates = [] {
    engine::Templates::Register("TestGridSlot",
                                [](engine::GameObject& root) { root.AddComponent<GridSlot>(); });
    // Holes carry a GridSlot as well, so their absence from GridSlots cannot come from a missing
    // component.
    engine::Templates::Register("TestGridHole",
                                [](engine::GameObject& root) { root.AddComponent<GridSlot>(); });
    engine::Templates::Register("TestGridElement",
                                [](engine::GameObject& root) { root.AddComponent<GridElement>(); });
    return true;
}();

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // The source is global, so TearDown has to put the usual one back.
        engine::Random::SetSource(std::make_unique<CyclingSource>());
        for (int i = 0; i < 4; ++i)
            kinds.push_back(std::make_shared<GridElementData>());
        generatorSettings = std::make_shared<GridGeneratorSettings>();
        generatorSettings->gridSlotTemplate = "TestGridSlot";
        generatorSettings->invalidSlotTemplate = "TestGridHole";
        animationSettings = std::make_shared<GridAnimationSettings>();
        // TwoGroupsInOnePassGiveTwoClearsAndOneFinish steps 0.3 seconds to get just past this
        // duration; change the two together.
        animationSettings->gridElementClearDuration = 0.25f;
        spawnerSettings = std::make_shared<GridElementsSpawnerSettings>();
        spawnerSettings->gridElementTemplate = "TestGridElement";
        spawnerSettings->AllPossibleDatas.assign(kinds.begin(), kinds.end());

        auto container = std::make_shared<Zanto::SettingsContainer>();
        // These two settings reach the grid through the current game mode, whereas the spawner is
        // given its own directly in Build.
        container->AllSettings = {generatorSettings, animationSettings};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = container;
        engine::GameObject::Create("GameModeProvider")
            .AddComponent<Zanto::GameModes::GameModeProvider>()
            .CurrentGameMode = mode;
        // Tests read this pointer after Build has loaded a scene, so the provider must outlive the
        // load.
        states = &engine::GameObject::Create("GameStateProvider").AddComponent<GameStateProvider>();

        subscriptions.push_back({&GridEvents::OnFinishClearingGrids,
                                 GridEvents::OnFinishClearingGrids.Subscribe([this] { ++finished; })});
        // Each raise is kept as one entry, so the size of cleared counts groups and not elements.
        clearedId = GridEvents::OnGridElementsCleared.Subscribe(
            [this](const std::vector<engine::Ref<GridElement>>& elements) { cleared.push_back(elements); });
        stateId = Zanto::GameStateEvents::OnGameStateChange.Subscribe(
            [this](GameState s) { stateChanges.push_back(s); });
    }
    // The events are static and their handlers capture this, so they have to be removed before the
    // fixture goes, or a later raise would call into a destroyed object.
    void TearDown() override {
        for (auto& [event, id] : subscriptions)
            event->Unsubscribe(id);
        GridEvents::OnGridElementsCleared.Unsubscribe(clearedId);
        Zanto::GameStateEvents::OnGameStateChange.Unsubscribe(stateId);
        engine::Random::ResetSource();
    }

    // A grid of the given size; `holes` are cells without a slot.
    void Build(int width, int height, std::vector<glm::ivec2> holes = {}) {
        // Size and formation are set before the load because tests expect the finished slots as
        // soon as Build returns.
        generatorSettings->width = width;
        generatorSettings->height = height;
        // Without holes the formation is left as it was, which lets a test supply its own before
        // calling Build.
        if (!holes.empty()) {
            auto formation = std::make_shared<GridFormation>();
            // Holes get a link marked false instead of no link, since a cell without a link is
            // logged as an error. A 3 by 2 grid with a hole at (1, 1) gets six links, five of them
            // true.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    formation->allLinks.push_back(
                        {{x, y}, std::find(holes.begin(), holes.end(), glm::ivec2{x, y}) == holes.end()});
            generatorSettings->targetFormation = formation;
        }
        engine::Scenes::Register("TestGridScene", [this] {
            auto& gridObject = engine::GameObject::Create("Grid");
            gridObject.AddComponent<GridGenerator>().generateOnAwake = true;
            engine::GameObject::Create("Spawner")
                .AddComponent<GridElementsSpawnerController>()
                .spawnerSettings = spawnerSettings;
        });
        h.LoadScene("TestGridScene");
        grid = GridGenerator::Instance.Get();
        ASSERT_NE(grid, nullptr);
    }

    // Lays out elements by rows, top row first as the grid is drawn: a digit is a kind, '.' an empty slot.
    void Fill(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        for (int r = 0; r < height; ++r) {
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                const char c = rows[r][x];
                // A slot under any other character is left as it is, not emptied, so filling a
                // used grid again needs its old elements cleared first.
                if (c < '0' || c > '9') continue;
                // Text runs from the top down while y counts from the bottom up: of three rows,
                // the first goes to y = 2 and the last to y = 0.
                Put(x, height - 1 - r, c - '0');
            }
        }
    }
    // Places an element without going through the spawner, so spawnerCount covers refills alone.
    // The kind is an index into kinds and must lie from 0 to 3. The zero local position puts the
    // element on its slot, with no fall left to play.
    GridElement& Put(int x, int y, int kind) {
        GridSlot* slot = grid->GetSlotByID({x, y});
        EXPECT_NE(slot, nullptr) << x << "," << y;
        auto* object = engine::Instantiate("TestGridElement");
        auto* element = object->GetComponent<GridElement>();
        element->SetupWithData(kinds[kind]);
        slot->AssignElement(*element);
        element->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        return *element;
    }
    // Gives the index into kinds, -1 for an empty or absent slot, and -2 for an element whose data
    // is not one of the fixture's kinds. Data is compared by pointer, so the kinds need no
    // distinguishing values.
    int KindAt(int x, int y) {
        GridSlot* slot = grid->GetSlotByID({x, y});
        if (!slot || !slot->HasElement()) return -1;
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i)
            if (slot->ElementInside->CurrentData == kinds[i]) return i;
        return -2;
    }
    size_t spawnerCount() const { return GridElementsSpawnerController::Instance->AllElementsSpawned.size(); }
    // Gives false when the cycle is still running after the allowed time, which is why callers
    // assert on the result.
    bool Settle(double seconds = 20.0) {
        return h.StepUntil([&] { return !grid->IsResolving(); }, seconds);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::Harness h;
    std::vector<std::shared_ptr<GridElementData>> kinds;
    std::shared_ptr<GridGeneratorSettings> generatorSettings;
    std::shared_ptr<GridAnimationSettings> animationSettings;
    std::shared_ptr<GridElementsSpawnerSettings> spawnerSettings;
    GameStateProvider* states = nullptr;
    GridGenerator* grid = nullptr;

    std::vector<std::pair<Zanto::Event<>*, int>> subscriptions;
    int clearedId = 0, stateId = 0;
    int finished = 0;
    std::vector<std::vector<engine::Ref<GridElement>>> cleared;
    std::vector<GameState> stateChanges;
};

TEST_F(GridTest, SlotsAreListedRowByRowAndCentredOnTheGenerator) {
    Build(4, 2);
    ASSERT_EQ(grid->GridSlots.size(), 8u);
    EXPECT_EQ(grid->GridSlots[1]->id, glm::ivec2(1, 0));
    EXPECT_EQ(grid->GridSlots[4]->id, glm::ivec2(0, 1));
    // Columns lie one unit apart around zero: x - (4 - 1) / 2 gives -1.5 for the first and 1.5 for
    // the last. Two rows start at -0.5 in the same way.
    const std::vector<float> columns{-1.5f, -0.5f, 0.5f, 1.5f};
    for (int x = 0; x < 4; ++x)
        EXPECT_FLOAT_EQ(grid->GridSlots[x]->GetTransform().LocalPosition().x, columns[x]);
    EXPECT_FLOAT_EQ(grid->GridSlots[0]->GetTransform().LocalPosition().y, -0.5f);
}

TEST_F(GridTest, UniqueIdsStayDistinctOnAGridTallerThanWide) {
    Build(3, 5);
    std::map<int, glm::ivec2> seen;
    for (const auto& slot : grid->GridSlots)
        EXPECT_TRUE(seen.emplace(slot->uniqueId, slot->id).second) << "id " << slot->uniqueId << " twice";
    // Ids follow y * width + x. Numbering by x * width + y would pass on a square grid, but here
    // it would give 3 to both (1, 0) and (0, 3).
    EXPECT_EQ(grid->GetSlotByID({2, 0})->uniqueId, 2);
    EXPECT_EQ(grid->GetSlotByID({0, 1})->uniqueId, 3);
}

TEST_F(GridTest, HolesAreNotListedAndLookUpsOfThemLogAndFindNothing) {
    Build(3, 2, {{1, 1}});
    EXPECT_EQ(grid->GridSlots.size(), 5u);
    // Drops messages from building the grid, so the count of two below covers just the hole and
    // the id outside the bounds.
    h.Logs().Clear();
    EXPECT_EQ(grid->GetSlotByID({1, 1}), nullptr);
    EXPECT_EQ(grid->GetSlotByID({5, 0}), nullptr);
    EXPECT_EQ(h.Logs().Count("does not exist"), 2);
}

TEST_F(GridTest, AFormationWithoutALinkForACellMakesAHole) {
    generatorSettings->width = 2;
    generatorSettings->height = 1;
    // Build gets no holes and so keeps this formation, in which cell (1, 0) has no link.
    auto formation = std::make_shared<GridFormation>();
    formation->allLinks = {{{0, 0}, true}};
    generatorSettings->targetFormation = formation;
    Build(2, 1);
    EXPECT_EQ(grid->GridSlots.size(), 1u);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Failed to get validation for id (1, 0)"));
}

TEST_F(GridTest, AnLOfFourClearsInSearchOrderAndThreeInARowStay) {
    Build(3, 3);
    // Kind 0 fills the left column and (1, 0), four connected slots. Kind 1 fills the right column
    // with three, one short of a group.
    Fill({"031", "021", "001"});
    GridEvents::OnGridElementPlaced.Invoke();

    ASSERT_EQ(cleared.size(), 1u);
    std::vector<glm::ivec2> order;
    // A cleared element still knows its slot here, although the slot no longer holds the element,
    // as the checks below show.
    for (const auto& element : cleared[0])
        order.push_back(element->CurrentSlot->id);
    // From (0, 0) the neighbour on the right is listed before the one above.
    const std::vector<glm::ivec2> expected{{0, 0}, {1, 0}, {0, 1}, {0, 2}};
    EXPECT_EQ(order, expected);
    // Emptied at once, so the fall in this very pass sees the room.
    EXPECT_EQ(KindAt(0, 0), -1);
    EXPECT_EQ(KindAt(1, 0), -1);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(KindAt(2, y), 1);
    EXPECT_EQ(states->CurrentState, GameState::Grid);
}

TEST_F(GridTest, TwoGroupsInOnePassGiveTwoClearsAndOneFinish) {
    Build(4, 2);
    Fill({"0011", "0011"});
    GridEvents::OnGridElementPlaced.Invoke();
    EXPECT_EQ(cleared.size(), 2u);
    EXPECT_EQ(finished, 0);
    // Just past the clear duration of 0.25 seconds. Both groups finish together, so the event is
    // raised once.
    h.StepSeconds(0.3);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(Settle());
    // Still two: refilled elements take their kinds in turn and form no new group.
    EXPECT_EQ(cleared.size(), 2u);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(states->CurrentState, GameState::Play);
    EXPECT_TRUE(grid->GetListOfEmptySlots().empty());
}

TEST_F(GridTest, AFullGridWithoutGroupsSettlesAtOnce) {
    Build(2, 2);
    Fill({"01", "23"});
    GridEvents::OnGridElementPlaced.Invoke();
    // No frame has been stepped, so the whole cycle, from Grid back to Play, ran inside Invoke.
    EXPECT_FALSE(grid->IsResolving());
    EXPECT_EQ(states->CurrentState, GameState::Play);
    EXPECT_EQ(finished, 0);
    const std::vector<GameState> expected{GameState::Grid, GameState::Play};
    EXPECT_EQ(stateChanges, expected);
}

TEST_F(GridTest, AnEndedLevelKeepsItsStateWhileTheGridResolves) {
    Build(2, 2);
    Fill({"00", "00"});
    // Setting the field raises no event, so an empty stateChanges at the end means the cycle did
    // not touch the state either.
    states->CurrentState = GameState::Win;
    GridEvents::OnGridElementPlaced.Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(cleared.size(), 1u);
    EXPECT_EQ(states->CurrentState, GameState::Win);
    EXPECT_TRUE(stateChanges.empty());
}

TEST_F(GridTest, APlacementDuringACycleStartsNoSecondOne) {
    Build(2, 2);
    Fill({"00", "00"});
    GridEvents::OnGridElementPlaced.Invoke();
    // This raise comes in the same frame as the first and the next one three frames later, both
    // while the first cycle is still resolving.
    GridEvents::OnGridElementPlaced.Invoke();
    h.Step(3);
    GridEvents::OnGridElementPlaced.Invoke();
    ASSERT_TRUE(Settle());
    // One start, one restart after the fall, one settle.
    const std::vector<GameState> expected{GameState::Grid, GameState::Grid, GameState::Play};
    EXPECT_EQ(stateChanges, expected);
    // Four elements were cleared and exactly four were spawned in their place.
    EXPECT_EQ(spawnerCount(), 4u);
}

TEST_F(GridTest, AFallLooksStraightUpThenUpLeftThenUpRight) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int expectedKind;
    };
    const std::vector<Case> cases{
        {"up-left before up-right", {"1.2", "0.0"}, 1},
        {"up-right when up-left is empty", {"..2", "0.0"}, 2},
    };
    // The hole right above (1, 0) rules out a straight fall, leaving (0, 1) and (2, 1) as the
    // slots that can feed it.
    Build(3, 3, {{1, 1}});
    for (const Case& c : cases) {
        // Fill does not empty slots, so elements from the case before must go first.
        for (const auto& slot : grid->GridSlots)
            if (slot->HasElement()) slot->ElementInside->Clear();
        // Row 2 stays empty; rows 1 and 0 as given (the hole sits at (1, 1)).
        Fill({"...", c.rows[0], c.rows[1]});
        // Called directly instead of through a placement, so the result is read after a single
        // fall step with no frame in between.
        grid->UpdateElementsSlotsByStep();
        EXPECT_EQ(KindAt(1, 0), c.expectedKind) << c.name;
    }
}

TEST_F(GridTest, ASlotNoFallReachesIsSpawnedIntoOnceTheRowsAboveAreFull) {
    // With one possible kind the spawned element is known in advance. It completes a bottom row of
    // 3 3 3, which is too short to clear.
    spawnerSettings->AllPossibleDatas = {kinds[3]};
    // A whole row of holes cuts the bottom row off from the top one, so nothing can fall into (1,
    // 0).
    Build(3, 3, {{0, 1}, {1, 1}, {2, 1}});
    Fill({"012", "...", "3.3"});
    GridEvents::OnGridElementPlaced.Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(KindAt(1, 0), 3);
    EXPECT_EQ(spawnerCount(), 1u);
    EXPECT_EQ(KindAt(0, 2), 0);
    EXPECT_EQ(KindAt(1, 2), 1);
    EXPECT_EQ(states->CurrentState, GameState::Play);
}

TEST_F(GridTest, SpawnedElementsStartTenUnitsAboveTheirSlotAndFallIn) {
    Build(1, 1);
    // The first part runs at once, before any frame, so the spawned element can be seen at its
    // starting height.
    grid->StartCheckingGrid().Forget();
    GridSlot* slot = grid->GetSlotByID({0, 0});
    ASSERT_TRUE(slot->HasElement());
    EXPECT_FLOAT_EQ(slot->ElementInside->GetTransform().LocalPosition().y, 10.0f);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(glm::length(slot->ElementInside->GetTransform().LocalPosition()), 0.0f, 1e-4f);
}

} // namespace grid_test
