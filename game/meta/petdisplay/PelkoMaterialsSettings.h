#pragma once
// The face and hidden-look materials of the pet model (flat colours here).
//
// Asset file (kind "PelkoMaterialsSettings"): every field a colour "#RRGGBB[AA]":
//     closedEyesMat, openMouthBigMat, openMouthSmallMat, closedMouthMat, hiddenFurMaterial,
//     hiddenEyesMaterial, defaultEyesMaterial, hiddenMouthMaterial, defaultMouthMaterial

#include "engine/render/Color.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>

namespace Zanto::Pelko {

class PelkoMaterialsSettings : public engine::Asset {
public:
    engine::Color closedEyesMat, openMouthBigMat, openMouthSmallMat, closedMouthMat;
    engine::Color hiddenFurMaterial, hiddenEyesMaterial, defaultEyesMaterial;
    engine::Color hiddenMouthMaterial, defaultMouthMaterial;

    static std::shared_ptr<PelkoMaterialsSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
