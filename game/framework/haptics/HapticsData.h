#pragma once
// The haptics save record, "/Haptics/HapticsData.json": the player's one on/off switch for vibration.

#include "engine/storage/JsonRecord.h"

namespace Zanto {

struct HapticsData {
    bool IsEnabled = false;

    bool operator==(const HapticsData&) const = default;

    VANTOR_RECORD(HapticsData, IsEnabled)
};

} // namespace Zanto
