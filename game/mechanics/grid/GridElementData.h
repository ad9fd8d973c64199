#pragma once
// One kind of grid element. Two elements are equal when they hold the same asset.
//
//     { "type": "GridElementData", "debugColor": "#E5484D" }

#include "engine/render/Color.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>

namespace Zanto::Grid {

class GridElementData : public engine::Asset {
public:
    engine::Color debugColor = engine::Color::White();

    static std::shared_ptr<GridElementData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Grid
