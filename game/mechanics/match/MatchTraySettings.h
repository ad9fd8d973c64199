#pragma once
// The tray's layout and match rule.
//
//     { "type": "MatchTraySettings", "SlotTemplate": "MatchTraySlot", "TraySize": 7, "MatchAmount": 3,
//       "SpacingBetweenSlots": 2, "MatchFeedbackDelayBetweenElements": 0.3 }
//
// The template must be registered and the size and match amount at least 1.

#include "engine/storage/AssetReader.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>
#include <string>

namespace Zanto::Match {

class MatchTraySettings : public SettingsSO {
public:
    std::string SlotTemplate;
    int TraySize = 7;
    int MatchAmount = 3;
    float SpacingBetweenSlots = 2.0f;
    // The pause after each removed element of a match.
    float MatchFeedbackDelayBetweenElements = 0.3f;

    static std::shared_ptr<MatchTraySettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Match
