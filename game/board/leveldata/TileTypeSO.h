#pragma once
// One tile kind: a piece colour, a blocker kind or the hole. Kinds are compared by identity (the asset
// cache hands every holder the same object), so a kind is passed around as a TileTypeRef and compared with
// ==. Loaded from a "TileTypeSO" asset:
//
//     { "type": "TileTypeSO", "typeName": "Red", "goalIcon": "fa-circle", "pieceMaterial": "#D1495B",
//       "selectAudio": { "audioClip": "sounds/tile_select.wav", "volumn": 1, "pitch": 1 } }
//
// pieceMaterial is the kind's colour, loaded as one material every tile and effect of the kind shares.

#include "engine/render/Material.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/level/sound/AudioSetting.h"

#include <memory>
#include <string>

namespace Zanto::Vantor {

class TileTypeSO : public engine::Asset {
public:
    std::string typeName;
    // Icon of the goal display and of goal particles: a sprite or icon name.
    std::string goalIcon;
    // Colours this kind's tiles and the effects that carry it. Shared by every tile of the kind.
    std::shared_ptr<const engine::Material> pieceMaterial;
    bool isBlocker = false;
    bool isHole = false;
    AudioSetting selectAudio;
    AudioSetting deSelectAudio;
    AudioSetting jumpAudio;
    AudioSetting destroyAudio;
    // Pitch step per tile of a stacking jump.
    float selectPitchChange = 0.0f;

    const std::string& TypeName() const { return typeName; }

    static std::shared_ptr<TileTypeSO> Load(const engine::AssetReader& reader);
};

using TileTypeRef = std::shared_ptr<const TileTypeSO>;

} // namespace Zanto::Vantor
