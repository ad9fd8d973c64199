#pragma once
// Portraits for rival owners, loaded from "Resources/PlayerIcons/PlayerIcons".
//
// Asset file (kind "PlayerIcons"): { "type": "PlayerIcons", "MaleIcons": ["user"], "FemaleIcons": ["user"] }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

class PlayerIcons : public engine::Asset {
public:
    std::vector<std::string> MaleIcons;
    std::vector<std::string> FemaleIcons;

    // At least one male icon: a rival's portrait is its first.
    static std::shared_ptr<PlayerIcons> Load(const engine::AssetReader& reader);
};

struct Character {
    std::string Name;
    std::string Icon;
};

} // namespace Zanto::Pelko
