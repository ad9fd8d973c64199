#pragma once
// Size and look of a rectangular match grid.
//
//     { "type": "GridGeneratorSettings", "gridSlotTemplate": "GridSlot", "invalidSlotTemplate": "GridHole",
//       "targetFormation": "Mechanics/Grid/DemoFormation", "height": 8, "width": 6, "cellSize": 1.1 }
//
// The templates must be registered, the size at least 1 × 1 and the cell size above 0; anything else is
// refused when the asset loads, naming the file and the field.

#include "game/framework/settings/SettingsSO.h"
#include "game/mechanics/grid/GridFormation.h"

#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>

namespace Zanto::Grid {

class GridGeneratorSettings : public SettingsSO {
public:
    std::string gridSlotTemplate;
    std::string invalidSlotTemplate;
    // Without one every cell is a slot.
    std::shared_ptr<const GridFormation> targetFormation;
    int height = 1;
    int width = 1;
    float cellSize = 1.0f;

    static std::shared_ptr<GridGeneratorSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Grid
