#pragma once
// Field readers the board's asset loaders share: vectors written as lists of numbers, eases and path types
// written by name, sounds written as small objects, and fields the game accepts but never reads. Every
// reader throws engine::ConfigError naming the file and the field.

#include "engine/storage/AssetReader.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/level/sound/AudioSetting.h"

#include <glm/glm.hpp>
#include <string_view>

namespace Zanto::Vantor::BoardAssetReaders {

// [x, y] and [x, y, z]; a missing field gives the default.
glm::vec2 Vec2(const engine::AssetReader& reader, std::string_view field, glm::vec2 defaultValue);
glm::vec3 Vec3(const engine::AssetReader& reader, std::string_view field, glm::vec3 defaultValue);
glm::ivec2 IntPair(const engine::AssetReader& reader, std::string_view field);

// An ease by its curve name ("Linear", "QuadraticIn", ... "BounceInOut"); a missing field gives the default.
engine::Ease Ease(const engine::AssetReader& reader, std::string_view field, engine::Ease defaultValue);
// "Linear", "CatmullRom" or "CubicBezier"; a missing field gives the default.
engine::PathType PathType(const engine::AssetReader& reader, std::string_view field,
                          engine::PathType defaultValue);

// { "audioClip": "sounds/x.wav", "volumn": 1, "pitch": 1 }; a missing field or clip gives no sound.
AudioSetting Audio(const engine::AssetReader& reader, std::string_view field);

// Accepts a field the game does not read, whatever it holds, so the unknown-field warning stays for
// misspelt names only.
void Ignore(const engine::AssetReader& reader, std::string_view field);

} // namespace Zanto::Vantor::BoardAssetReaders
