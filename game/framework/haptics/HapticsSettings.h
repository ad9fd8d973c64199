#pragma once
// A designer's pick of one haptic effect and its strengths for a game event (a tile popping, a stack
// landing, a level won). Loaded from a "HapticsSettings" asset:
//
//     { "type": "HapticsSettings", "Type": 1, "singleStrength": 0.7 }
//
// Strengths are amplitudes in 0..1 and the duration is in seconds; anything else is refused when the asset
// loads, naming the file and the field.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>

namespace Zanto {

enum class HapticType { Soft = 0, Single = 1, Continuous = 2, Success = 3, Failure = 4, Heavy = 5 };

class HapticsSettings : public engine::Asset {
public:
    static constexpr int kTypeCount = 6;

    HapticType Type = HapticType::Soft;
    // Amplitude of Single.
    float singleStrength = 0.7f;
    // Amplitude and length of Continuous.
    float continuousStrength = 0.7f;
    float continuousDuration = 0.5f;

    // For the inspector: which strengths matter.
    bool isSingle() const { return Type == HapticType::Single; }
    bool isContinuous() const { return Type == HapticType::Continuous; }

    // Plays this effect through HapticsProvider (nothing while haptics are off).
    void PlayHaptic() const;

    static std::shared_ptr<HapticsSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
