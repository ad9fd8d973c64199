#pragma once
// A whole file's bytes in one read, for the binary files the engine loads (fonts, sounds).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The file's bytes, or none when it cannot be opened or read whole.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

} // namespace engine
