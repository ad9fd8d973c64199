#pragma once
// An asset naming one scene.
//
// Asset file (kind "SceneData"): { "type": "SceneData", "Name": "Level" }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>

namespace Zanto {

class SceneData : public engine::Asset {
public:
    // The name the engine knows the scene by. (It hides Asset::Name(), the file's own name; reach that
    // through AssetName().)
    std::string Name;

    const std::string& AssetName() const { return engine::Asset::Name(); }

    static std::shared_ptr<SceneData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
