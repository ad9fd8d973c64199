#pragma once
// Wraps every string in bold tags.

#include "game/framework/richtext/RichText.h"

#include <string>
#include <vector>

namespace Zanto {

class BoldText : public RichText {
public:
    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& strings) const override;
};

} // namespace Zanto
