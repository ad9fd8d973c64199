#pragma once
// Puts spacings[i] em of space before string i.

#include "game/framework/richtext/RichText.h"

#include <string>
#include <vector>

namespace Zanto {

class HorizontalSpaceText : public RichText {
public:
    std::vector<int> spacings;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& strings) const override;
};

} // namespace Zanto
