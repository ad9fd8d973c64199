#pragma once
// Made-up names for rival worlds, read once from "Resources/Names/NamesList".
//
// Asset file (kind "NamesList"): { "type": "NamesList", "names": ["Ada", ...] }; an empty list is refused.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko::AINamesGenerator {

class NamesList : public engine::Asset {
public:
    std::vector<std::string> names;

    static std::shared_ptr<NamesList> Load(const engine::AssetReader& reader);
};

class NameUtils {
public:
    NameUtils() = delete;

    static const NamesList& CurrentNamesList();
    static std::string GetRandomName();
    // Throws std::out_of_range "Asking for more random names than there actually are!" past the list.
    static std::vector<std::string> GetRandomNames(int nbNames);
};

} // namespace Zanto::Pelko::AINamesGenerator
