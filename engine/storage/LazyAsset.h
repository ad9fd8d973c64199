#pragma once
// engine::LazyAsset<T>: a reference to an asset that is loaded when it is first used instead of with the
// asset that names it, for lists whose members are needed one at a time (a game mode's levels: a start
// reads one of them, not every one). AssetReader::AsLazyAssetRef checks the reference as it reads it (a
// path inside the assets folder to a file that exists); what is wrong inside the file is reported by the
// first Get(), against the referring file and field, as AssetReader::AssetRef reports it.

#include "engine/storage/Asset.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

class LazyAssetBase {
public:
    // The normalised path under the assets folder ("Levels/Level_3.json"); "" when made from an asset.
    const std::string& Path() const { return m_path; }

protected:
    LazyAssetBase() = default;
    LazyAssetBase(std::string file, std::string place, std::string path);
    // Loads through the asset cache; throws ConfigError naming the referring file and field.
    std::shared_ptr<const Asset> LoadAny() const;
    [[noreturn]] void FailWrongKind(const Asset& asset, const std::type_info& wanted) const;

private:
    std::string m_file;
    std::string m_place;
    std::string m_path;
};

template <class T> class LazyAsset : public LazyAssetBase {
public:
    LazyAsset() = default;
    LazyAsset(std::string file, std::string place, std::string path)
        : LazyAssetBase(std::move(file), std::move(place), std::move(path)) {}
    // An asset already in hand (built by a test or a tool): Get() gives it.
    explicit LazyAsset(std::shared_ptr<const T> asset) : m_asset(std::move(asset)) {}

    // The asset, loaded by the first call; nullptr for a reference made from nothing.
    std::shared_ptr<const T> Get() const {
        if (!m_asset && !Path().empty()) {
            std::shared_ptr<const Asset> any = LoadAny();
            m_asset = std::dynamic_pointer_cast<const T>(any);
            if (!m_asset) FailWrongKind(*any, typeid(T));
        }
        return m_asset;
    }

private:
    mutable std::shared_ptr<const T> m_asset;
};

} // namespace engine
