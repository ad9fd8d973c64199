#pragma once
// What the targets share: private folders, and for the designer-file targets a private copy of the
// shipped assets in which each input becomes a file loaded through the game's own loaders, as the game
// and levelcheck load it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzing {

// A fresh folder of the system's temporary folder, removed at exit. The log stays quiet from here on:
// broken inputs warn by the thousand.
std::filesystem::path PrivateFolder(const std::string& name);

// Copies the assets once (into a temporary folder removed at exit) and points the asset and sound roots
// at the copy.
const std::filesystem::path& AssetCopy();

// Writes the input as a new file of `folder` in the copy and returns its path for Assets::Load. Each input
// gets a path of its own, so the assets it refers to stay cached; the cache is emptied now and then.
std::string WriteAsset(std::string_view folder, const std::uint8_t* data, std::size_t size);

} // namespace fuzzing
