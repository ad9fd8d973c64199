#pragma once
// Field readers the board's asset loaders share: vectors written as lists of numbers and fields the game
// accepts but never reads. Eases and path types are read by name through engine::AssetReader, sounds through
// ReadAudioSetting. Every
// reader throws engine::ConfigError naming the file and the field.

#include "engine/storage/AssetReader.h"

#include <glm/glm.hpp>
#include <string_view>

namespace Zanto::Vantor::BoardAssetReaders {

// What the board's designer numbers can mean. Counts, costs and rewards stay far enough below 2^31 that
// no sum the game makes of them overflows; a delay of an hour is already a hang to the player.
inline constexpr engine::AssetReader::IntRange kCount{0, 1'000'000};
inline constexpr engine::AssetReader::IntRange kPercent{0, 100};
inline constexpr engine::AssetReader::FloatRange kSeconds{0.0f, 3600.0f};

// [x, y] and [x, y, z]; a missing field gives the default.
glm::vec2 Vec2(const engine::AssetReader& reader, std::string_view field, glm::vec2 defaultValue);
glm::vec3 Vec3(const engine::AssetReader& reader, std::string_view field, glm::vec3 defaultValue);
glm::ivec2 IntPair(const engine::AssetReader& reader, std::string_view field);

// Accepts a field the game does not read, whatever it holds, so the unknown-field warning stays for
// misspelt names only.
void Ignore(const engine::AssetReader& reader, std::string_view field);

} // namespace Zanto::Vantor::BoardAssetReaders
