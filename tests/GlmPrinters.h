#pragma once
// Test listings and failure messages show a glm size as its numbers ("540x960") rather than as raw bytes.

#include <glm/vec2.hpp>

#include <ostream>

namespace glm {

inline void PrintTo(const ivec2& size, std::ostream* out) {
    *out << size.x << "x" << size.y;
}

} // namespace glm
