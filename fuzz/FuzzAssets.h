#pragma once
// For the designer-file targets: a private copy of the shipped assets in which one file is replaced by
// each input and loaded through the game's own loaders, as the game and levelcheck load it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzing {

// Copies the assets once (into a temporary folder removed at exit) and points the asset and sound roots
// at the copy; the log stays quiet, since broken inputs warn by the thousand.
const std::filesystem::path& AssetCopy();

// Writes the input as a new file of `folder` in the copy and returns its path for Assets::Load. Each input
// gets a path of its own, so the assets it refers to stay cached; the cache is emptied now and then.
std::string WriteAsset(std::string_view folder, const std::uint8_t* data, std::size_t size);

} // namespace fuzzing
