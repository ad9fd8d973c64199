#pragma once
// A move's timing for demo scenes.
//
//     { "type": "MovementTweenSettings", "moveDuration": 0.5, "moveEase": 2 }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "engine/tween/Easing.h"

#include <memory>

namespace Zanto {

class MovementTweenSettings : public engine::Asset {
public:
    float moveDuration = 0.0f;
    engine::Ease moveEase = engine::Ease::Linear;

    static std::shared_ptr<MovementTweenSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
