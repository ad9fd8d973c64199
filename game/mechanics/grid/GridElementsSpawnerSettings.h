#pragma once
// What the spawner creates: one element template and the kinds it draws from, uniformly.
//
//     { "type": "GridElementsSpawnerSettings", "gridElementTemplate": "GridElement",
//       "AllPossibleDatas": ["Mechanics/Grid/Kinds/Red", "Mechanics/Grid/Kinds/Blue"] }
//
// At least one kind is required: the spawner has nothing to draw otherwise.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/mechanics/grid/GridElementData.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Grid {

class GridElementsSpawnerSettings : public engine::Asset {
public:
    std::string gridElementTemplate;
    std::vector<std::shared_ptr<const GridElementData>> AllPossibleDatas;

    // A uniformly drawn kind from the shared generator; none when there are no kinds.
    std::shared_ptr<const GridElementData> GetRandomData() const;

    static std::shared_ptr<GridElementsSpawnerSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Grid
