#pragma once
// engine::SaveFile: JSON save records on disk. A missing file reads as the record's defaults. A file that
// does not parse (truncated, not JSON, not an object) is logged, moved aside as "<file>.corrupt" and also
// read as the defaults: the game starts, and the bad bytes stay on disk for a look later. When
// "<file>.corrupt" is already taken the next free "<file>.corrupt.1", ".2", ... is used, so an older bad
// copy is never overwritten by a newer one.

#include "engine/storage/JsonRecord.h"
#include "engine/storage/PersistentData.h"

#include <filesystem>
#include <optional>

namespace engine {

class SaveFile {
public:
    // The file's JSON object, or none when the file is missing, unreadable or corrupt (moved aside).
    static std::optional<OrderedJson> ReadObject(const std::filesystem::path& path);

    // Moves a bad save out of the way; returns where it went, or none (logged) when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

    // Atomic, compact, declared key order.
    static bool WriteObject(const std::filesystem::path& path, const OrderedJson& object);

    template <JsonRecord T> static T LoadRecord(const std::filesystem::path& path) {
        T record{};
        if (auto object = ReadObject(path)) ReadJson(*object, record, path.string());
        return record;
    }

    template <JsonRecord T> static bool SaveRecord(const std::filesystem::path& path, const T& record) {
        return WriteObject(path, ToJson(record));
    }
};

} // namespace engine
