#pragma once
// The replacement table of an editor-time font swap (old face to new face across a scene's texts). The
// swap itself runs only in an editor; the running game keeps the table as data.

#include "engine/core/Component.h"
#include "engine/text/Fonts.h"

#include <vector>

namespace Zanto {

struct FontsLink {
    engine::FontFace oldFont = engine::FontFace::Regular;
    engine::FontFace newFont = engine::FontFace::Regular;
};

class EditorFontChanger : public engine::Behaviour {
public:
    std::vector<FontsLink> links;
};

} // namespace Zanto
