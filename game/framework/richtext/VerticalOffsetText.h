#pragma once
// Raises string i by verticalOffsets[i] em.

#include "game/framework/richtext/RichText.h"

#include <string>
#include <vector>

namespace Zanto {

class VerticalOffsetText : public RichText {
public:
    std::vector<int> verticalOffsets;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& strings) const override;
};

} // namespace Zanto
