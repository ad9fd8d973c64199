#pragma once
// A stable insertion sort for the short lists a frame sorts (cameras, canvases): std::stable_sort takes a
// scratch buffer from the heap on every call, which a steady frame should not.

#include <iterator>
#include <utility>

namespace engine {

template <typename It, typename Less> void StableSortSmall(It first, It last, Less less) {
    for (It i = first; i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j)
            *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}

} // namespace engine
