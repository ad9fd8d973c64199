/*
 * Declares the tag component that gives each string its own colour.
 */
#pragma once
// Colours string i with wantedColors[i].

#include "game/framework/richtext/Color.h"
#include "game/framework/richtext/RichText.h"

#include <string>
#include <vector>

namespace Zanto {

class ColoredText : public RichText {
public:
    // Needs at least one colour per string; extra ones are ignored.
    std::vector<Color> wantedColors;

    std::vector<std::string> GetCodedStrings(const std::vector<std::string>& strings) const override;
};

} // namespace Zanto
