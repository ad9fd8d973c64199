/*
 * Loads the asset behind a lazy reference and reports failures against the file and place that
 * hold the reference.
 */
#include "engine/storage/LazyAsset.h"

#include "engine/storage/AssetReader.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"

namespace engine {

LazyAssetBase::LazyAssetBase(std::string file, std::string place, std::string path)
    : m_file(std::move(file)), m_place(std::move(place)), m_path(std::move(path)) {}

std::shared_ptr<const Asset> LazyAssetBase::LoadAny() const {
    try {
        return Assets::LoadAny(m_path);
    } catch (const ConfigError& error) {
        // Only a ConfigError is reworded, with the original passed along; other exceptions reach
        // the caller unchanged.
        throw AssetReader::ReferenceError(m_file, m_place, m_path, error);
    }
}

void LazyAssetBase::FailWrongKind(const Asset& asset, const std::type_info& wanted) const {
    throw ConfigError(m_file, m_place, AssetReader::WrongKindMessage(asset, wanted));
}

} // namespace engine
