// The short-list sort keeps equal entries in the order they came, as std::stable_sort does.

#include "engine/core/SmallSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

TEST(SmallSortTest, SortsLikeStableSort) {
    using Entry = std::pair<int, int>; // key, arrival
    const std::vector<std::vector<int>> keys = {{}, {3}, {2, 1}, {1, 1, 1}, {5, -1, 3, 3, 0, 5, -1, 2, 3}};
    for (const auto& k : keys) {
        std::vector<Entry> ours, theirs;
        for (int i = 0; i < static_cast<int>(k.size()); ++i)
            ours.emplace_back(k[static_cast<size_t>(i)], i);
        theirs = ours;
        const auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
        engine::StableSortSmall(ours.begin(), ours.end(), byKey);
        std::stable_sort(theirs.begin(), theirs.end(), byKey);
        EXPECT_EQ(ours, theirs);
    }
}

} // namespace
