#pragma once
// An element's flight into its tray slot.
//
//     { "type": "MatchElementsSettings", "moveDuration": 0.35, "moveEase": 2 }
//
// The ease is an engine::Ease number; the duration is seconds, 0 or more.

#include "engine/storage/AssetReader.h"
#include "engine/tween/Easing.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>

namespace Zanto::Match {

class MatchElementsSettings : public SettingsSO {
public:
    float moveDuration = 0.0f;
    engine::Ease moveEase = engine::Ease::Linear;

    static std::shared_ptr<MatchElementsSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Match
