/*
 * Reads list-valued asset fields into fixed-size vectors and marks fields as read without using
 * their values. The two float readers return the caller's default for a missing field and
 * otherwise share one helper that checks the length before they index the result.
 */
#include "game/board/leveldata/BoardAssetReaders.h"

#include "engine/storage/ConfigError.h"

#include <array>
#include <string>

namespace Zanto::Vantor::BoardAssetReaders {

namespace {

std::vector<float> Numbers(const engine::AssetReader& reader, std::string_view field, std::size_t count) {
    const std::vector<engine::AssetReader> items = reader.Array(field);
    // Callers index the result directly, so a wrong length has to stop here: a list of three given
    // to Vec2 is refused, not cut to two.
    if (items.size() != count)
        reader.Fail(field, "expected a list of " + std::to_string(count) + " numbers, found " +
                               std::to_string(items.size()));
    std::vector<float> values;
    for (const engine::AssetReader& item : items)
        values.push_back(item.AsFloat());
    return values;
}


} // namespace

glm::vec2 Vec2(const engine::AssetReader& reader, std::string_view field, glm::vec2 defaultValue) {
    if (!reader.Has(field)) return defaultValue;
    const auto v = Numbers(reader, field, 2);
    return {v[0], v[1]};
}

glm::vec3 Vec3(const engine::AssetReader& reader, std::string_view field, glm::vec3 defaultValue) {
    if (!reader.Has(field)) return defaultValue;
    const auto v = Numbers(reader, field, 3);
    return {v[0], v[1], v[2]};
}

// Takes no default and makes no Has() check, unlike Vec2 and Vec3, so callers use it for fields
// that must be present.
glm::ivec2 IntPair(const engine::AssetReader& reader, std::string_view field) {
    const std::vector<engine::AssetReader> items = reader.Array(field);
    if (items.size() != 2)
        reader.Fail(field, "expected a list of 2 integers, found " + std::to_string(items.size()));
    return {items[0].AsInt(), items[1].AsInt()};
}

void Ignore(const engine::AssetReader& reader, std::string_view field) {
    if (!reader.Has(field)) return;
    // Has() marks the field itself as read; what it holds is looked at as a whole, so nothing inside it
    // warns either.
    try {
        reader.Object(field).Json();
        return;
    } catch (const engine::ConfigError&) {
    }
    // Reached when the value is not an object. A plain number or string fails this attempt too,
    // and that error is dropped as well.
    try {
        for (const engine::AssetReader& item : reader.Array(field))
            item.Json();
    } catch (const engine::ConfigError&) {
    }
}

} // namespace Zanto::Vantor::BoardAssetReaders
