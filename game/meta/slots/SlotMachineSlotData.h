#pragma once
// One symbol of the slot machine: its icon and what a full line of it does. The game's own symbols pay
// nothing on a full line; a symbol kind that pays overrides Action.
//
// Asset file (kind "SlotMachineSlotData"): { "type": "SlotMachineSlotData", "icon": "star",
//     "landingOnFeedback": "" }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>

namespace Zanto::Pelko {

class SlotMachineSlotData : public engine::Asset {
public:
    // Icon-font name.
    std::string icon;
    // Effect template created where a reel lands on this symbol; may be empty.
    std::string landingOnFeedback;

    virtual void Action() const {}

    static std::shared_ptr<SlotMachineSlotData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
