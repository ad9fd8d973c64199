#pragma once
// Field readers the board's asset loaders share: vectors written as lists of numbers and fields the game
// accepts but never reads. Eases and path types are read by name through engine::AssetReader, sounds through
// ReadAudioSetting. Every
// reader throws engine::ConfigError naming the file and the field.

#include "engine/storage/AssetReader.h"

#include <glm/glm.hpp>
#include <string_view>

namespace Zanto::Vantor::BoardAssetReaders {

// [x, y] and [x, y, z]; a missing field gives the default.
glm::vec2 Vec2(const engine::AssetReader& reader, std::string_view field, glm::vec2 defaultValue);
glm::vec3 Vec3(const engine::AssetReader& reader, std::string_view field, glm::vec3 defaultValue);
glm::ivec2 IntPair(const engine::AssetReader& reader, std::string_view field);

// Accepts a field the game does not read, whatever it holds, so the unknown-field warning stays for
// misspelt names only.
void Ignore(const engine::AssetReader& reader, std::string_view field);

} // namespace Zanto::Vantor::BoardAssetReaders
