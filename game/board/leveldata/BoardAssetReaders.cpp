#include "game/board/leveldata/BoardAssetReaders.h"

#include "engine/audio/AudioClip.h"

#include "engine/storage/ConfigError.h"

#include <array>
#include <string>

namespace Zanto::Vantor::BoardAssetReaders {

namespace {

std::vector<float> Numbers(const engine::AssetReader& reader, std::string_view field, std::size_t count) {
    const std::vector<engine::AssetReader> items = reader.Array(field);
    if (items.size() != count)
        reader.Fail(field, "expected a list of " + std::to_string(count) + " numbers, found " +
                               std::to_string(items.size()));
    std::vector<float> values;
    for (const engine::AssetReader& item : items)
        values.push_back(item.AsFloat());
    return values;
}

// --- Names of eases and path types -------------------------------------------------------------------
// The engine's asset reader is gaining readers for these names; until then this table stands in for
// them. Swap the two functions below for the engine's readers once they land.
constexpr std::array<std::string_view, 20> kEaseNames = {
    "Linear",    "QuadraticIn", "QuadraticOut", "QuadraticInOut", "CubicIn",
    "CubicOut",  "CubicInOut",  "QuaternaryIn", "QuaternaryOut",  "QuaternaryInOut",
    "ExpoIn",    "ExpoOut",     "ExpoInOut",    "SineIn",         "SineOut",
    "SineInOut", "ElasticOut",  "BounceIn",     "BounceOut",      "BounceInOut",
};
constexpr std::array<std::string_view, 3> kPathTypeNames = {"Linear", "CatmullRom", "CubicBezier"};

template <std::size_t N>
int IndexOfName(const engine::AssetReader& reader, std::string_view field,
                const std::array<std::string_view, N>& names, std::string_view what) {
    const std::string name = reader.String(field);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    std::string known;
    for (std::string_view n : names)
        known += (known.empty() ? "" : ", ") + std::string(n);
    reader.Fail(field, "unknown " + std::string(what) + " '" + name + "' (one of " + known + ")");
}
// -------------------------------------------------------------------------------------------------------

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

glm::ivec2 IntPair(const engine::AssetReader& reader, std::string_view field) {
    const std::vector<engine::AssetReader> items = reader.Array(field);
    if (items.size() != 2)
        reader.Fail(field, "expected a list of 2 integers, found " + std::to_string(items.size()));
    return {items[0].AsInt(), items[1].AsInt()};
}

engine::Ease Ease(const engine::AssetReader& reader, std::string_view field, engine::Ease defaultValue) {
    if (!reader.Has(field)) return defaultValue;
    return static_cast<engine::Ease>(IndexOfName(reader, field, kEaseNames, "ease"));
}

engine::PathType PathType(const engine::AssetReader& reader, std::string_view field,
                          engine::PathType defaultValue) {
    if (!reader.Has(field)) return defaultValue;
    return static_cast<engine::PathType>(IndexOfName(reader, field, kPathTypeNames, "path type"));
}

AudioSetting Audio(const engine::AssetReader& reader, std::string_view field) {
    AudioSetting setting;
    const std::optional<engine::AssetReader> object = reader.OptionalObject(field);
    if (!object) return setting;
    const std::string clip = object->String("audioClip", "");
    if (!clip.empty()) {
        setting.audioClip = engine::AudioClip::LoadAsset(clip);
        if (!setting.audioClip) object->Fail("audioClip", "the sound '" + clip + "' could not be loaded");
    }
    setting.volumn = object->Float("volumn", setting.volumn);
    setting.pitch = object->Float("pitch", setting.pitch);
    return setting;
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
    try {
        for (const engine::AssetReader& item : reader.Array(field))
            item.Json();
    } catch (const engine::ConfigError&) {
    }
}

} // namespace Zanto::Vantor::BoardAssetReaders
