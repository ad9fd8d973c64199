#pragma once
// One kind of match element, with the kinds it matches (a kind matches itself only if it lists itself).
//
//     { "type": "MatchData", "DebugColor": "#E5484D", "MatchableDatas": ["Mechanics/Match/Kinds/Red"] }
//
// Kinds name each other (and themselves), so an asset keeps the paths it lists instead of loading them:
// loading would go round in circles. Kinds made in code list each other in MatchableDatas directly.

#include "engine/render/Color.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Match {

class MatchData : public engine::Asset {
public:
    std::vector<std::weak_ptr<const MatchData>> MatchableDatas;
    // Asset paths ("Mechanics/Match/Kinds/Red.json") of the listed kinds, as read from the file.
    std::vector<std::string> MatchableDataPaths;
    engine::Color DebugColor = engine::Color::White();

    bool CanMatch(const MatchData& data) const;

    static std::shared_ptr<MatchData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Match
