#pragma once
// Icons from the icon font, by name: as sprites ("icon/NAME" through Sprites::Get) or as characters to put
// in a label's text (Icons::Text("star")).

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Icons {
public:
    // The code point of a named icon; 0 for a name not in the table.
    static char32_t Codepoint(std::string_view name);
    // The icon as UTF-8 text (empty for an unknown name).
    static std::string Text(std::string_view name);
    // A white sprite of the icon, `pixelSize` pixels high; none when the name or the icon font is missing.
    static std::shared_ptr<Sprite> MakeSprite(std::string_view name, int pixelSize = 128);
    static std::vector<std::string_view> Names();
};

} // namespace engine
