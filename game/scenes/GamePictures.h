#pragma once
// The game's own small pictures, drawn in code when first shown and kept among the sprites by name, for what
// the icon font has no fitting glyph for: the coin, and the goal pictures of tiles and blockers.
//
//   "Coin"      a gold coin with a rim and a star, in its own colours (show it untinted)
//   "GoalTile"  a small stack of hex tiles in white and greys: tint it with a tile kind's colour
//   "GoalRock"  a rock blocker as the board draws it, in its own colours
//   "GoalIce"   an ice blocker with a snowflake, in its own colours

#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace Zanto::GamePictures {

inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kGoalTile = "GoalTile";
inline constexpr const char* kGoalRock = "GoalRock";
inline constexpr const char* kGoalIce = "GoalIce";

// Whether `name` is one of these pictures rather than a glyph of the icon font.
bool IsPicture(std::string_view name);
// A picture above by name, or else the icon font's glyph of that name (see engine/text/Icons.h).
std::shared_ptr<engine::Sprite> PictureOrIcon(std::string_view name);

} // namespace Zanto::GamePictures
