/*
 * Reads and writes whole JSON objects as save files, on top of PersistentData. ReadObject sorts
 * the outcomes: a missing or unreadable file gives none and stays in place, while an oversized,
 * unparsable or non-object one goes through MoveAside first.
 */
#include "engine/storage/SaveFile.h"

#include "engine/log/Log.h"
#include "engine/storage/JsonText.h"

#include <system_error>

namespace engine {

std::optional<OrderedJson> SaveFile::ReadObject(const std::filesystem::path& path) {
    if (!PersistentData::Exists(path)) return std::nullopt;
    // Past the size bound it is corrupt without being read: no save of ours comes near it.
    std::string problem;
    std::optional<OrderedJson> json;
    if (!JsonFileTooLarge(path, problem)) {
        // An unreadable file is not a corrupt one: leave it where it is.
        auto text = PersistentData::ReadAllText(path);
        if (!text) return std::nullopt;
        json = ParseJson(*text, problem);
        if (json && json->is_object()) return json;
        // Valid JSON such as [1, 2] gets here: it parsed, so the reason for the log has to be set
        // by hand.
        if (json) problem = "does not hold a JSON object";
    }

    auto aside = MoveAside(path);
    Log::Error("Save file '" + path.string() + "' cannot be used (" + problem + ")" +
               (aside ? "; moved to '" + aside->string() + "'" : "") + "; using defaults");
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::MoveAside(const std::filesystem::path& path) {
    std::filesystem::path target = path.string() + ".corrupt";
    // Looks for a free name before renaming, since a POSIX rename silently replaces an existing
    // target. With ".corrupt" and ".corrupt.1" taken, it settles on ".corrupt.2"; after
    // ".corrupt.999" it gives up.
    for (int n = 1; PersistentData::Exists(target); ++n) {
        if (n > 999) {
            Log::Error("No free name to move '" + path.string() + "' aside");
            return std::nullopt;
        }
        target = path.string() + ".corrupt." + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("Could not move '" + path.string() + "' aside: " + ec.message());
        return std::nullopt;
    }
    return target;
}

bool SaveFile::WriteObject(const std::filesystem::path& path, const OrderedJson& object) {
    return PersistentData::WriteAllText(path, DumpCompact(object));
}

} // namespace engine
