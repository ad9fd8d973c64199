#pragma once
// Sprites by name. No bitmap art is needed: the built-in shapes are drawn in code, icons come from the
// icon font, and designers may add PNG files.
//
//   "White"        a plain white square
//   "RoundedRect"  a rounded panel, nine-sliced so it stretches without bending its corners
//   "Bar"          a bar with fully round ends (nine-sliced)
//   "Circle"       a disc
//   "Hexagon"      a hexagon pointed up and down
//   "icon/NAME"    an icon-font glyph, e.g. "icon/star", "icon/cog", "icon/bolt" (see Icons.h)

#include "engine/render/Sprite.h"

#include <memory>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Sprites {
public:
    // The sprite of that name; none (and an error line) when there is none.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static bool Exists(std::string_view name);
    static void Register(std::string name, std::shared_ptr<Sprite> sprite);
    // A sprite drawn in code the first time someone asks for it, so a process that never shows it never
    // pays for drawing it.
    static void RegisterMaker(std::string name, std::function<std::shared_ptr<Sprite>()> make);
    // Loads a PNG and registers it under `name`; none (and an error line naming the file) when it fails.
    static std::shared_ptr<Sprite> LoadPng(const std::string& path, std::string name);
    static std::shared_ptr<Sprite> White() { return Get("White"); }
};

} // namespace engine
