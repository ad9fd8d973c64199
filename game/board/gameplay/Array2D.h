#pragma once
// A fixed-size two-dimensional array indexed (x, z), stored row by row. The board's cells, the start
// layout and the refill layout all use it.

#include <cstddef>
#include <vector>

namespace Zanto::Vantor {

template <class T> class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height)
        : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0),
          m_items(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {}

    // Length along x (the first index) and along z (the second).
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_items.empty(); }
    bool InBounds(int x, int z) const { return x >= 0 && x < m_width && z >= 0 && z < m_height; }

    T& operator()(int x, int z) { return m_items[Index(x, z)]; }
    const T& operator()(int x, int z) const { return m_items[Index(x, z)]; }

private:
    std::size_t Index(int x, int z) const {
        return static_cast<std::size_t>(z) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_items;
};

} // namespace Zanto::Vantor
