/*
 * Pins down the list helpers: shuffling, swapping, uniform and weighted random picks, last element
 * and copying. Shuffle draws from a generator of its own that is seeded through SeedShuffle, while
 * the random picks draw from the shared engine generator, which the tests replace with scripted
 * values. Bad input does not throw in these tests: the helpers return an empty or first value, or
 * leave the list alone, and report it in the log or on standard output.
 */
#include "game/framework/helpers/ListExtensions.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"
#include "engine/random/SubtractiveRandom.h"

#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using Zanto::ListExtensions;

namespace {

class ListExtensionsTest : public ::testing::Test {
protected:
    // The source is process-wide, so a script left installed would feed its values to later tests.
    void TearDown() override { engine::Random::ResetSource(); }

    // The shared generator hands out exactly these values.
    static engine::ScriptedRandomSource& Script(std::initializer_list<double> values) {
        auto source = std::make_unique<engine::ScriptedRandomSource>(values);
        // Taken before the move, which leaves the local pointer null. The source object itself
        // stays at the same address, so the reference holds for as long as that source is
        // installed.
        auto& ref = *source;
        engine::Random::SetSource(std::move(source));
        return ref;
    }

    static std::vector<int> Iota(int n) {
        std::vector<int> v(static_cast<std::size_t>(n));
        std::iota(v.begin(), v.end(), 0);
        return v;
    }
};

} // namespace

TEST_F(ListExtensionsTest, ShuffleIsAForwardFisherYatesPassOverOneKeptGenerator) {
    ListExtensions::SeedShuffle(1234);
    std::vector<int> list = Iota(12);
    ListExtensions::Shuffle(list);

    engine::SubtractiveRandom reference(1234);
    std::vector<int> expected = Iota(12);
    // Step i swaps with an index from i to 11, so places already filled are not touched again. The
    // calls must match Shuffle in number and order, because the second half goes on with this same
    // reference generator.
    for (int i = 0; i < 12; ++i)
        std::swap(expected[i], expected[reference.Next(i, 12)]);
    EXPECT_EQ(list, expected);

    // The next shuffle goes on drawing from the same generator instead of starting over.
    std::vector<int> again = Iota(12);
    ListExtensions::Shuffle(again);
    std::vector<int> expectedAgain = Iota(12);
    for (int i = 0; i < 12; ++i)
        std::swap(expectedAgain[i], expectedAgain[reference.Next(i, 12)]);
    EXPECT_EQ(again, expectedAgain);
}

TEST_F(ListExtensionsTest, BackToBackShufflesDoNotRepeatTheirOrder) {
    // Two shuffles in the same millisecond used to get the same clock seed and so the same order.
    bool anyDiffer = false;
    // Two honest shuffles of 20 elements could agree by chance, so a match is tried again up to
    // three times and the first difference ends the loop.
    for (int attempt = 0; attempt < 3 && !anyDiffer; ++attempt) {
        std::vector<int> a = Iota(20), b = Iota(20);
        ListExtensions::Shuffle(a);
        ListExtensions::Shuffle(b);
        anyDiffer = a != b;
    }
    EXPECT_TRUE(anyDiffer);
}

TEST_F(ListExtensionsTest, ShuffleKeepsEveryElementAndLeavesTinyListsAlone) {
    std::vector<int> list = Iota(30);
    ListExtensions::Shuffle(list);
    // Sorting a copy removes the random order, so the comparison shows a lost or doubled element.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(30));

    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST_F(ListExtensionsTest, SwapOutsideTheListIsRefusedWithALogLine) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));

    engine::LogCapture logs;
    // Index 3 is one past the end and -1 is before the start. Each call leaves the list as it was
    // and logs one line.
    ListExtensions::Swap(list, 1, 3);
    ListExtensions::Swap(list, -1, 0);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(logs.Count("Nothing was swapped."), 2);
}

TEST_F(ListExtensionsTest, RandomValueDrawsAnIndexFromTheSharedGenerator) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    Script({2, 0, 3});
    EXPECT_EQ(ListExtensions::RandomValue(list), "c");
    EXPECT_EQ(ListExtensions::RandomValue(list), "a");
    EXPECT_EQ(ListExtensions::RandomValue(list, 2), "b"); // 3 clamped into [0, 2) by the script source
}

TEST_F(ListExtensionsTest, RandomValueOfAnEmptyListIsTheEmptyValueWithALogLine) {
    engine::LogCapture logs;
    // The empty value is a value-initialised element: 0, an empty string or a null pointer. Giving
    // a max does not change that.
    EXPECT_EQ(ListExtensions::RandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::RandomValue(std::vector<std::string>{}, 3), "");
    EXPECT_EQ(ListExtensions::RandomValue(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(logs.Count("the list is empty"), 3);
}

TEST_F(ListExtensionsTest, RandomValueWithAMaxOutsideTheListIsBroughtIntoRange) {
    const std::vector<int> list{10, 20, 30};
    engine::LogCapture logs;
    Script({0.0, 2.0});
    EXPECT_EQ(ListExtensions::RandomValue(list, 0), 10);  // max 0 -> 1: only the first element
    EXPECT_EQ(ListExtensions::RandomValue(list, 99), 30); // max 99 -> 3
    EXPECT_EQ(logs.Count("is outside 1..3"), 2);
}

TEST_F(ListExtensionsTest, WeightedRandomPicksTheFirstRunningSumThatReachesTheDraw) {
    const std::vector<char> values{'A', 'B', 'C'};
    // For a draw of 1.0001 the sums 1 and 1 both fall short, and 4 is the first to reach it,
    // giving C.
    const std::vector<float> weights{1, 0, 3};
    struct Case {
        double draw;
        char expected;
    };
    // Total 4; running sums 1, 1, 4: B (weight 0) is never chosen, a draw of exactly 1 gives A.
    for (const Case& c : {Case{0.0, 'A'}, Case{1.0, 'A'}, Case{1.0001, 'C'}, Case{4.0, 'C'}}) {
        Script({c.draw});
        EXPECT_EQ(ListExtensions::WeightedRandom(values, weights), c.expected) << c.draw;
    }
    Script({0.0});
    // With a total of 0 the first running sum, 0, already reaches the draw of 0, so this is a
    // normal pick and not the failure path.
    EXPECT_EQ(ListExtensions::WeightedRandom(std::vector<char>{'A', 'B'}, {0, 0}), 'A');
}

TEST_F(ListExtensionsTest, WeightedRandomBadInputGivesTheEmptyOrFirstValue) {
    engine::LogCapture logs;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ListExtensions::WeightedRandom(std::vector<int>{5, 6}, {1.0f}), 0);
    EXPECT_EQ(ListExtensions::WeightedRandom(std::vector<int>{}, {}), 0);
    // All weights negative: no running sum reaches the draw, so the first value comes back.
    Script({-0.5});
    // The running sums are -1 and -3, both below the scripted draw of -0.5.
    EXPECT_EQ(ListExtensions::WeightedRandom(std::vector<int>{5, 6}, {-1.0f, -2.0f}), 5);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string invalid =
        "Invalid input: Values and weights lists must be non-empty and of the same length.\n";
    EXPECT_EQ(out, invalid + invalid + "Weighted random choice failed. Returning default value.\n");
    EXPECT_TRUE(logs.Lines().empty()); // information for the console, not warnings in the log
}

TEST_F(ListExtensionsTest, LastElementAndDeepCopy) {
    EXPECT_EQ(ListExtensions::LastElement(std::vector<int>{}), 0);
    // std::vector<bool> hands out proxy objects instead of bool references, so this also covers
    // the helper for that specialisation.
    EXPECT_EQ(ListExtensions::LastElement(std::vector<bool>{}), false);
    EXPECT_EQ(ListExtensions::LastElement(std::vector<int>{4, 7}), 7);

    auto shared = std::make_shared<int>(3);
    std::vector<std::shared_ptr<int>> list{shared, nullptr};
    auto copy = ListExtensions::DeepCopy(list);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0], shared); // the element is shared, the list is new
    copy.push_back(shared);
    EXPECT_EQ(list.size(), 2u);
}
