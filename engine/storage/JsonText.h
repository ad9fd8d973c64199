#pragma once
// Reading JSON text from outside the program (saves, designer files, records) with bounds: a file past
// them is refused with a reason instead of taking the stack, the memory or minutes of a start.
//
//     std::string error;
//     if (auto json = engine::ParseJson(text, error)) ... else Log::Error(file + ": " + error);
//
// Keys keep their order, as OrderedJson does, but the whole text is read in one linear pass: a duplicate
// key is found through a hash of the open object's keys instead of a walk over them, and the later
// value replaces the earlier one in its place.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Records keep their keys in declared order, which the plain nlohmann::json (sorted keys) would not.
using OrderedJson = nlohmann::ordered_json;

struct JsonLimits {
    // Far above any file the game writes or ships (the largest level is a few kilobytes).
    std::size_t maxBytes = 16u * 1024u * 1024u;
    // Objects and lists inside each other; the game's own files stay below ten.
    int maxDepth = 256;
};

// The value, or none with `error` saying why: "not valid JSON: parse error at line 2, ...", "nested more
// than 256 levels deep", "larger than 16 MiB".
std::optional<OrderedJson> ParseJson(std::string_view text, std::string& error,
                                     const JsonLimits& limits = {});

// True (with `error` set as above) when the file on disk is already past the size bound, so the caller
// can refuse it before reading it whole. A file whose size cannot be told is left to the read.
bool JsonFileTooLarge(const std::filesystem::path& path, std::string& error, const JsonLimits& limits = {});

} // namespace engine
