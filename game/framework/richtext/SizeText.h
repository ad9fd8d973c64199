#pragma once
// Sizes string i with sizes[i] per cent.

#include "game/framework/richtext/RichText.h"

#include <string>
#include <vector>

namespace Zanto {

class SizeText : public RichText {
public:
    std::vector<int> sizes;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& strings) const override;
};

} // namespace Zanto
