/*
 * Turns a file into a JSON object or nothing, and a JSON object into a file, while PersistentData
 * does the reading and writing of text. A read runs parse, check, rename aside and log in one go,
 * so a caller has only the empty result to handle.
 */
#include "engine/storage/SaveFile.h"

#include "engine/log/Log.h"

#include <system_error>

namespace engine {

std::optional<OrderedJson> SaveFile::ReadObject(const std::filesystem::path& path) {
    if (!PersistentData::Exists(path)) return std::nullopt;
    // An unreadable file is not a corrupt one: leave it where it is.
    auto text = PersistentData::ReadAllText(path);
    if (!text) return std::nullopt;

    // With exceptions switched off, bad text comes back as a discarded value, which the next line
    // tests together with the object check.
    OrderedJson json = OrderedJson::parse(*text, nullptr, false);
    if (!json.is_discarded() && json.is_object()) return json;

    const char* problem = json.is_discarded() ? "is not valid JSON" : "does not hold a JSON object";
    auto aside = MoveAside(path);
    Log::Error("Save file '" + path.string() + "' " + problem +
               (aside ? "; moved to '" + aside->string() + "'" : "") + "; using defaults");
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::MoveAside(const std::filesystem::path& path) {
    // For "a.json" the names tried are "a.json.corrupt", then "a.json.corrupt.1" up to ".999". If
    // all are taken, the bad file stays where it is.
    std::filesystem::path target = path.string() + ".corrupt";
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
