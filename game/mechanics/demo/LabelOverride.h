#pragma once
// Replaces a field's label in the inspector. Only an editor reads it.

#include <string>
#include <utility>

namespace Zanto {

class LabelOverride {
public:
    explicit LabelOverride(std::string label) : label(std::move(label)) {}

    std::string label;
};

} // namespace Zanto
