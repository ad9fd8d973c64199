#pragma once
// Which cells of a grid are slots and which are holes, drawn by a designer for one grid size.
//
//     { "type": "GridFormation", "settings": "Mechanics/Grid/GridGeneratorSettings",
//       "allLinks": [ { "id": [0, 0], "valid": true }, { "id": [1, 0], "valid": false }, ... ] }
//
// `settings` names the generator settings the formation was drawn for; it is kept as a path and never
// loaded, since those settings name the formation in turn.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Zanto::Grid {

class GridFormation : public engine::Asset {
public:
    struct SlotLinks {
        glm::ivec2 id{0};
        bool valid = false;
    };

    std::string settings;
    std::vector<SlotLinks> allLinks;

    // The flag of the first link for `id`; a cell without a link is a hole (logged as an error).
    bool IsValidByID(glm::ivec2 id) const;

    static std::shared_ptr<GridFormation> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Grid
