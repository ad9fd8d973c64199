#pragma once
// engine::Assets: designer assets are JSON files under the assets folder, typed by their "type" field
// through a registry of asset kinds. Loads are cached per path, so every holder of an asset shares one
// object. Anything wrong with a file (missing, not JSON, unknown type, a bad field, a reference cycle)
// raises ConfigError naming the file and the field. "Resources" are the assets under Resources/.
//
//     Assets::RegisterKind<GameModeLevelsContainer>("GameModeLevelsContainer", [](const AssetReader& r) {
//         auto container = std::make_shared<GameModeLevelsContainer>();
//         container->restartOnLevel = r.Int("restartOnLevel");
//         return container;
//     });
//     auto levels = Assets::Load<GameModeLevelsContainer>("GameModes/MainLevels.json");

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "engine/storage/ConfigError.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace engine {

class Assets {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const AssetReader&)>;

    // Empty goes back to the build's assets folder. Changing the root empties the cache.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // `loader` takes a const AssetReader& and returns a std::shared_ptr<T> or a T. Registering a kind again
    // replaces the loader (with a warning).
    template <class T, class F> static void RegisterKind(std::string kind, F loader) {
        static_assert(std::is_base_of_v<Asset, T>, "assets derive from engine::Asset");
        RegisterLoader(std::move(kind), typeid(T), [loader = std::move(loader)](const AssetReader& reader) {
            using Result = std::remove_cvref_t<decltype(loader(reader))>;
            if constexpr (std::is_convertible_v<Result, std::shared_ptr<Asset>>) {
                return std::shared_ptr<Asset>(loader(reader));
            } else {
                static_assert(std::is_convertible_v<Result, T>, "a loader returns std::shared_ptr<T> or T");
                return std::shared_ptr<Asset>(std::make_shared<T>(loader(reader)));
            }
        });
    }
    static void UnregisterKind(const std::string& kind);
    static bool HasKind(const std::string& kind);
    // The kind name a type was registered under, else its C++ name; for messages.
    static std::string KindName(const std::type_info& type);

    // `relativePath` is under the root, with or without ".json".
    template <class T> static std::shared_ptr<const T> Load(std::string_view relativePath) {
        static_assert(std::is_base_of_v<Asset, T>, "assets derive from engine::Asset");
        auto any = LoadAny(relativePath);
        auto typed = std::dynamic_pointer_cast<const T>(any);
        if (!typed) FailWrongKind(*any, typeid(T));
        return typed;
    }
    // Loads "Resources/" + path.
    template <class T> static std::shared_ptr<const T> LoadResource(std::string_view path) {
        return Load<T>("Resources/" + std::string(path));
    }
    static std::shared_ptr<const Asset> LoadAny(std::string_view relativePath);

    static bool Exists(std::string_view relativePath);
    static void ClearCache();

    // "GameModes/Main" -> "GameModes/Main.json", normalised; throws ConfigError for an empty or absolute
    // path or one that leaves the assets folder.
    static std::string NormalizePath(std::string_view relativePath);

private:
    static void RegisterLoader(std::string kind, const std::type_info& type, Loader loader);
    [[noreturn]] static void FailWrongKind(const Asset& asset, const std::type_info& wanted);
};

} // namespace engine
