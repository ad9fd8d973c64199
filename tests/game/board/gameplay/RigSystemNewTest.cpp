/*
 * Checks how empty cells are refilled: which strategy is chosen from the preset's weights, and
 * what each strategy puts on the board. The fixture replaces the shared random source with a
 * scripted one, so a test decides the rolls and can read back the ranges that were asked for. A
 * test sets the weights, scripts the rolls, builds a grid and has a rig fill it, then inspects the
 * returned layout or the log. The level has its own generator, which the script does not control.
 */
#include "game/board/gameplay/RigSystemNew.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSource.h"
#include "engine/testing/Harness.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

#include <deque>

namespace Zanto::Vantor {
namespace {

using testkit::FakeGrid;
using testkit::Kinds;

// The shared generator for these tests: hands out the next scripted integer when it fits the range asked
// for, else the low end of the range, and remembers every range it was asked for.
struct Script : engine::RandomSource {
    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;
    int Range(int min, int maxExclusive) override {
        ranges.emplace_back(min, maxExclusive);
        // A value that does not fit stays at the front for a later call. For example, 100 is
        // refused for the range 1 to 94, which gets 1 instead, and is handed out once a range up
        // to 101 is asked for.
        if (values.empty() || values.front() < min || values.front() >= maxExclusive) return min;
        const int v = values.front();
        values.pop_front();
        return v;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
};

class Refill : public ::testing::Test {
protected:
    Refill() {
        auto source = std::make_unique<Script>();
        // Keeps a plain pointer before ownership moves to Random. It is valid until the destructor
        // resets the source, so tests can refill the script at any time.
        script = source.get();
        engine::Random::SetSource(std::move(source));
        level->width = 7;
        level->height = 2;
        level->maxColorCount = 4;
        level->colorsPerStack = {{2, 100}};
        level->SelectPieceTypeAndGoals(3, *settings);
        level->difficultyPreset = preset;
    }
    ~Refill() override { engine::Random::ResetSource(); }

    // Row 0 empty, row 1 filled with the given tops, row 2 the spawners.
    FakeGrid Board(const std::vector<TileTypeRef>& tops) {
        FakeGrid g(7, 3);
        for (int x = 0; x < 7; ++x) {
            g.At(x, 2).state = NodeState::SPAWNER;
            // A null or missing entry leaves the cell in row 1 empty, so Board({}) has both
            // playable rows empty.
            if (x < static_cast<int>(tops.size()) && tops[static_cast<std::size_t>(x)])
                g.Put(x, 1, {k.yellow, tops[static_cast<std::size_t>(x)]});
        }
        return g;
    }
    RigSystemNew Rig(std::vector<TileTypeRef> goals = {}) {
        RigSystemNew rig(level, settings);
        // The lambda holds its own copy of the goals, so it stays valid after the rig is returned.
        rig.SetGoalColourSource([goals] { return goals; });
        return rig;
    }
    // The last kind of a stack is its top. A cell without an entry and one with an empty stack
    // both give null.
    static TileTypeRef Top(const RigLayout& layout, int x, int z) {
        const auto& e = layout(x, z);
        return e && !e->empty() ? e->back() : nullptr;
    }
    // Writes to the preset object the level already points to, so the weights can change between
    // fills without a new level.
    void Weights(int streak, int match, int random, int rock = 0) {
        preset->probabilitySpawnStreak = streak;
        preset->probabilitySpawnMatch = match;
        preset->probabilitySpawnRandom = random;
        preset->probabilitySpawnRockBlocker = rock;
    }

    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    std::shared_ptr<LevelDataSO> level = std::make_shared<LevelDataSO>();
    std::shared_ptr<DifficultyPresetSO> preset = std::make_shared<DifficultyPresetSO>();
    Script* script = nullptr;
};

TEST_F(Refill, StrategyChoice) {
    const auto tops = std::vector<TileTypeRef>{k.red, k.green, k.red, k.blue, k.red, k.yellow, k.green};
    struct Case {
        const char* name;
        int streak, match, random;
        int roll;
        const char* line;
    };
    // The first case sums to 90, under 95, so no strategy is rolled. The others sum to 95 and roll
    // from 1 to 94: up to 50 is a streak, 51 to 80 (50 + 30) a match, and anything above that
    // random. A roll of -1 means that none is scripted.
    const Case cases[] = {
        {"below 95 in all: random, no roll", 40, 30, 20, -1, "GenerateRandomData"},
        {"roll 50 of 50/30/15", 50, 30, 15, 50, "Generate Streak Data"},
        {"roll 51", 50, 30, 15, 51, "Generate Match Data"},
        {"roll 80", 50, 30, 15, 80, "Generate Match Data"},
        {"roll 81", 50, 30, 15, 81, "GenerateRandomData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Weights(c.streak, c.match, c.random);
        script->ranges.clear();
        script->values.clear();
        if (c.roll > 0) script->values.push_back(c.roll);
        script->values.push_back(100); // the random fill's rock roll, if it comes
        h.Logs().Clear();
        Rig().FillEmptyGrid(Board(tops));
        EXPECT_TRUE(h.Logs().Contains(c.line));
        ASSERT_FALSE(script->ranges.empty());
        if (c.roll > 0) {
            EXPECT_EQ(script->ranges.front(), (std::pair<int, int>{1, 95}));
        } else {
            // Without a strategy roll, the first range asked for is already the random fill's 1 to
            // 100.
            EXPECT_EQ(script->ranges.front(), (std::pair<int, int>{1, 101}));
        }
    }
    // No filled cell next to an empty one: the random fill whatever the weights.
    Weights(100, 0, 0);
    h.Logs().Clear();
    Rig().FillEmptyGrid(Board({}));
    EXPECT_TRUE(h.Logs().Contains("GenerateRandomData"));
}

TEST_F(Refill, RockChanceZeroAndHundred) {
    for (const int chance : {0, 100}) {
        SCOPED_TRACE(chance);
        Weights(0, 0, 100, chance);
        // Fifty lies between the two chances. When the seven values are used up the script answers
        // with the low end, 1, and a chance of 0 must still give no rock then.
        script->values = {50, 50, 50, 50, 50, 50, 50};
        const RigLayout layout = Rig().FillEmptyGrid(Board({}));
        int rocks = 0;
        for (int x = 0; x < 7; ++x)
            for (int z = 0; z < 2; ++z) {
                ASSERT_TRUE(layout(x, z).has_value());
                // A rock must be alone in its stack. Two empty rows of seven cells make 14 when
                // the chance is 100.
                rocks += layout(x, z)->size() == 1 && layout(x, z)->front() == k.rock;
            }
        EXPECT_EQ(rocks, chance == 0 ? 0 : 14);
    }
}

TEST_F(Refill, StreakTopsTheFirstStackLimitCellsWithTheMostFrequentColour) {
    Weights(95, 0, 0);
    script->values = {10};
    const auto tops = std::vector<TileTypeRef>{k.red, k.green, k.red, k.blue, k.red, k.yellow, k.green};
    // The rig is kept in a variable because its table of unused colours is read after the fill.
    RigSystemNew rig = Rig();
    const RigLayout layout = rig.FillEmptyGrid(Board(tops));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(Top(layout, x, 0), k.red) << x;
    for (int x = 5; x < 7; ++x)
        EXPECT_TRUE(layout(x, 0).has_value() && layout(x, 0)->size() == 2u) << x;
    // The used colour left the table; a filled cell enters with its distinct kinds.
    EXPECT_EQ(rig.UnUsedNeighbourTileTypes().size(), 3u);
    // Row 1 was filled beforehand and is copied into the layout as it stood, while the spawner row
    // below gets no entry.
    EXPECT_EQ(*layout(0, 1), (std::vector<TileTypeRef>{k.yellow, k.red}));
    EXPECT_FALSE(layout(0, 2).has_value());
}

TEST_F(Refill, AnOpenGoalColourToppingANeighbourLeadsTheStreak) {
    Weights(95, 0, 0);
    script->values = {10};
    const auto tops = std::vector<TileTypeRef>{k.red, k.green, k.red, k.blue, k.red, k.yellow, k.green};
    // Green tops only two cells against three for red, so it can lead only because it is a goal.
    const RigLayout layout = Rig({k.green}).FillEmptyGrid(Board(tops));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(Top(layout, x, 0), k.green) << x;
    // A goal colour that tops no neighbour is not used.
    script->values = {10};
    const RigLayout other = Rig({k.hole}).FillEmptyGrid(Board(tops));
    EXPECT_EQ(Top(other, 0, 0), k.red);
}

TEST_F(Refill, MatchBringsTheMostFrequentColourUpToTheNextMultiple) {
    Weights(0, 95, 0);
    script->values = {10};
    // Red tops three cells, apart from each other: two new red tops make five.
    const auto tops = std::vector<TileTypeRef>{k.red, k.green, k.red, k.blue, k.red, k.yellow, k.green};
    const RigLayout layout = Rig().FillEmptyGrid(Board(tops));
    EXPECT_EQ(Top(layout, 0, 0), k.red);
    EXPECT_EQ(Top(layout, 1, 0), k.red);
    // A third new red would make six, one past the multiple of five.
    EXPECT_NE(Top(layout, 2, 0), k.red);
}

TEST_F(Refill, NoEmptyCellMeansNoDrawsAndNoLog) {
    FakeGrid g(2, 2);
    g.Put(0, 0, {k.red});
    g.Put(1, 0, {k.red, k.blue, k.red});
    g.At(0, 1).state = NodeState::SPAWNER;
    g.At(1, 1).state = NodeState::SPAWNER;
    // A twin of the level's generator, with the same seed 3 that was passed to
    // SelectPieceTypeAndGoals. If the fill had drawn even one number from the level's generator,
    // the two would no longer give the same next value.
    engine::SubtractiveRandom replay(3);
    const RigLayout layout = Rig().FillEmptyGrid(g);
    EXPECT_FALSE(layout(0, 0).has_value());
    EXPECT_FALSE(layout(1, 0).has_value());
    EXPECT_TRUE(script->ranges.empty());
    EXPECT_FALSE(h.Logs().Contains("[RigSystem]"));
    EXPECT_EQ(level->random->Next(), replay.Next());
}

TEST_F(Refill, AnyMatchPossibleCountsTopsAnywhere) {
    for (const int reds : {4, 5}) {
        FakeGrid g(7, 3);
        // Steps three cells at a time and wraps at the width of 7: the reds land on (0, 0), (3,
        // 0), (6, 0), (2, 1) and (5, 1). They are not one connected group, so only their number
        // can make the fifth one count.
        for (int i = 0; i < reds; ++i)
            g.Put((i * 3) % 7, (i * 3) / 7, {k.red});
        g.Put(6, 2, {k.blue});
        EXPECT_EQ(Rig().IsAnyMatchPossible(g), reds == 5);
    }
}

} // namespace
} // namespace Zanto::Vantor
