/*
 * Turns an asset path into one shared, typed object. A load normalises the path, looks in the
 * cache, checks for a cycle, parses the JSON, and lets its "type" field pick the registered
 * loader. A loader that follows a reference comes back into the same load function, so loads nest
 * and the stack of paths in progress tracks them. The kinds, the cache and that stack live in one
 * process-wide state, and a kind must be registered before the first file of that kind is loaded.
 */
#include "engine/storage/Assets.h"

#include "engine/log/Log.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/PersistentData.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <vector>

#ifndef VANTOR_ASSET_DIR
#define VANTOR_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

// The type serves only to name kinds in messages; the loader alone builds the asset.
struct Kind {
    std::type_index type;
    Assets::Loader loader;
};

struct AssetsState {
    std::filesystem::path root;
    std::map<std::string, Kind> kinds;
    std::map<std::string, std::shared_ptr<const Asset>> cache;
    // Paths being loaded right now, outermost first: a path met again is a reference cycle.
    std::vector<std::string> loading;
};

// Built on first use, so kinds can also be registered while other static objects are still being
// initialised.
AssetsState& State() {
    static AssetsState state;
    return state;
}

// Takes the path off again even when the loader throws; otherwise a later attempt at the same file
// would be reported as a cycle. Loads nest strictly, so the last entry is this guard's own.
class LoadingGuard {
public:
    explicit LoadingGuard(const std::string& path) { State().loading.push_back(path); }
    ~LoadingGuard() { State().loading.pop_back(); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;
};

// Walks the JSON with the same place names the reader records, such as "gameLevels[2].address". A
// value taken raw ends the descent, and an unread field is reported once, without its children.
void WarnUnread(const std::string& file, const OrderedJson& value, const std::string& place,
                const AssetReader::Usage& used) {
    if (used.raw.count(place) > 0) return;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string child = place.empty() ? it.key() : place + "." + it.key();
            if (used.read.count(child) == 0 && used.raw.count(child) == 0) {
                Log::Warning(file + ": " + child + ": unknown field, ignored");
                continue;
            }
            WarnUnread(file, it.value(), child, used);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            WarnUnread(file, value[i], place + "[" + std::to_string(i) + "]", used);
    }
}

} // namespace

void Assets::SetRoot(const std::filesystem::path& root) {
    State().root = root;
    // Cache keys are relative to the root, so old entries would answer for files under the new
    // one.
    ClearCache();
}

std::filesystem::path Assets::Root() {
    const auto& root = State().root;
    return root.empty() ? std::filesystem::path(VANTOR_ASSET_DIR) : root;
}

void Assets::RegisterLoader(std::string kind, const std::type_info& type, Loader loader) {
    auto& kinds = State().kinds;
    if (kinds.count(kind) > 0)
        Log::Warning("Asset kind '" + kind + "' registered again; the new loader replaces it");
    // Kind has no default constructor because of its type_index, so operator[] could not be used
    // here.
    kinds.insert_or_assign(std::move(kind), Kind{std::type_index(type), std::move(loader)});
}

void Assets::UnregisterKind(const std::string& kind) {
    State().kinds.erase(kind);
}

bool Assets::HasKind(const std::string& kind) {
    return State().kinds.count(kind) > 0;
}

std::string Assets::KindName(const std::type_info& type) {
    // A type registered under two names gives the alphabetically first, as the map is sorted.
    for (const auto& [name, kind] : State().kinds)
        if (kind.type == std::type_index(type)) return name;
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void Assets::FailWrongKind(const Asset& asset, const std::type_info& wanted) {
    throw ConfigError(asset.Path(), "type",
                      "is a " + asset.Kind() + " asset, expected a " + KindName(wanted));
}

std::string Assets::NormalizePath(std::string_view relativePath) {
    const std::string given(relativePath);
    if (given.empty()) throw ConfigError("(no path)", "", "empty asset path");
    std::filesystem::path path(given);
    if (path.is_absolute()) throw ConfigError(given, "", "asset paths are relative to the assets folder");
    // Appends instead of replacing the extension: "Main.v2" becomes "Main.v2.json", not
    // "Main.json".
    if (path.extension() != ".json") path += ".json";
    // Gives different spellings one cache key: "GameModes/../Levels/A" becomes "Levels/A.json".
    // Any ".." that cannot be resolved ends up in front, so testing the first element is enough.
    path = path.lexically_normal();
    if (path.empty() || *path.begin() == "..") throw ConfigError(given, "", "path leaves the assets folder");
    return path.generic_string();
}

bool Assets::Exists(std::string_view relativePath) {
    try {
        std::error_code ec;
        return std::filesystem::is_regular_file(Root() / NormalizePath(relativePath), ec);
    } catch (const ConfigError&) {
        return false;
    }
}

void Assets::ClearCache() {
    // Assets still held elsewhere live on through their shared pointers; the next load makes a new
    // object.
    State().cache.clear();
}

std::shared_ptr<const Asset> Assets::LoadAny(std::string_view relativePath) {
    AssetsState& state = State();
    const std::string path = NormalizePath(relativePath);
    if (auto it = state.cache.find(path); it != state.cache.end()) return it->second;

    // The chain starts at the repeated path, not at the outermost load: with X loading A, A
    // loading B and B loading A, it reads "A.json -> B.json -> A.json".
    if (auto it = std::find(state.loading.begin(), state.loading.end(), path); it != state.loading.end()) {
        std::string chain;
        for (; it != state.loading.end(); ++it)
            chain += *it + " -> ";
        throw ConfigError(path, "", "reference cycle: " + chain + path);
    }

    const std::filesystem::path full = Root() / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec))
        throw ConfigError(path, "", "file not found in " + Root().string());
    std::string problem;
    if (JsonFileTooLarge(full, problem)) throw ConfigError(path, "", problem);
    const auto text = PersistentData::ReadAllText(full);
    if (!text) throw ConfigError(path, "", "file could not be read");

    std::optional<OrderedJson> parsed = ParseJson(*text, problem);
    if (!parsed) throw ConfigError(path, "", problem);
    // The reader keeps a pointer to this value, so it must stay in place until the unread-field
    // check is done.
    const OrderedJson json = std::move(*parsed);
    if (!json.is_object())
        throw ConfigError(path, "", "expected a JSON object, found " + std::string(json.type_name()));

    auto type = json.find("type");
    if (type == json.end()) throw ConfigError(path, "type", "missing field");
    if (!type->is_string())
        throw ConfigError(path, "type", "expected a text, found " + std::string(type->type_name()));
    const std::string kindName = type->get<std::string>();
    auto kind = state.kinds.find(kindName);
    if (kind == state.kinds.end()) throw ConfigError(path, "type", "unknown asset type '" + kindName + "'");
    // A copy, so the running function survives if the loader replaces or unregisters its own kind.
    const Loader loader = kind->second.loader;

    std::shared_ptr<Asset> asset;
    AssetReader reader(path, json);
    // The type was read straight from the JSON, so it is marked here to keep it out of the
    // unread-field warnings.
    reader.Used()->read.insert("type");
    {
        LoadingGuard guard(path);
        try {
            asset = loader(reader);
        } catch (const ConfigError&) {
            throw;
        } catch (const std::exception& error) {
            throw ConfigError(path, "", "loading failed: " + std::string(error.what()));
        }
    }
    if (!asset) throw ConfigError(path, "", "the " + kindName + " loader returned nothing");
    WarnUnread(path, json, "", *reader.Used());

    // Set only after the loader returns, so a loader cannot rely on these being filled in.
    asset->m_name = std::filesystem::path(path).stem().string();
    asset->m_path = path;
    asset->m_kind = kindName;
    // Only a finished asset is cached; a failed load is tried afresh from disk next time.
    state.cache.insert_or_assign(path, asset);
    return asset;
}

} // namespace engine
