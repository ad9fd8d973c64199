#pragma once
// The fonts of the game: a friendly rounded face (Comfortaa) with DejaVu Sans behind it for the characters
// it lacks, and the icon font for icon glyphs. Files come from the system font folders (Debian packages
// fonts-comfortaa, fonts-dejavu-core, fonts-font-awesome).

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine {

enum class FontFace { Regular, Bold };

class Fonts {
public:
    // Whether any text font could be found (an error is logged once when none can).
    static bool Available();
    // The font file (an index into Files()) that draws `cp` in `face`: the face's own file first, then the
    // fallbacks, then the icon font; -1 when none does.
    static int FileFor(FontFace face, char32_t cp);
    // The icon font's file index, -1 when it is missing.
    static int IconFile();
    // An open font at a pixel size (1..512), cached for the life of the process.
    static TTF_Font* Font(int file, int pixelSize);
    static const std::vector<std::string>& Files();
};

} // namespace engine
