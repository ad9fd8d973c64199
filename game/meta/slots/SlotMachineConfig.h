#pragma once
// The machine's symbols and timings, and the weighted odds of each symbol.
//
// Asset files:
//     { "type": "SlotDatasContainer", "slotDatas": ["Meta/Slots/Cherry", ...] }
//     { "type": "SlotMachineConfig", "allSlotDatas": "Meta/Slots/Symbols", "rowTemplate": "SlotReel",
//       "numberOfRows": 3, "delayBetweenStartSpins": 0.2, "numberOfSpins": 5, "spinDuration": 1,
//       "landingSpeed": 10, "delayBeforeRewards": 0.5, "BaseReward": 10, "BaseRewardFeedback": "" }
//     { "type": "SlotsWeightsSettings", "datasWeights": [ { "type": "Meta/Slots/Cherry", "weight": 5 } ] }
//
// No symbols, no weights, or a weight below 1 are refused; so is a weight for a symbol the machine's
// container does not hold (checked when the machine is set up).

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/framework/settings/SettingsSO.h"
#include "game/meta/slots/SlotMachineSlotData.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

using SlotDataPtr = std::shared_ptr<const SlotMachineSlotData>;

class SlotDatasContainer : public engine::Asset {
public:
    std::vector<SlotDataPtr> slotDatas;

    // A new list of every symbol, shuffled.
    std::vector<SlotDataPtr> GetShuffled() const;

    static std::shared_ptr<SlotDatasContainer> Load(const engine::AssetReader& reader);
};

class SlotMachineConfig : public engine::Asset {
public:
    std::shared_ptr<const SlotDatasContainer> allSlotDatas;
    std::string rowTemplate;
    int numberOfRows = 3;
    float delayBetweenStartSpins = 0.2f;
    int numberOfSpins = 5;
    float spinDuration = 1.0f;
    float landingSpeed = 10.0f;
    float delayBeforeRewards = 0.5f;
    int BaseReward = 0;
    std::string BaseRewardFeedback;

    static std::shared_ptr<SlotMachineConfig> Load(const engine::AssetReader& reader);
};

struct SlotDataWeight {
    SlotDataPtr type;
    int weight = 1;
};

class SlotsWeightsSettings : public SettingsSO {
public:
    std::vector<SlotDataWeight> datasWeights;

    // One symbol by weighted chance (r uniform in 1..sum); none with an error line for an empty list.
    SlotDataPtr GetRandomDataFromContainer() const;
    // The symbol a draw r (1..sum) picks.
    SlotDataPtr DataForDraw(int r) const;
    // Throws ConfigError when a weighted symbol is not in the container.
    void CheckAgainst(const SlotDatasContainer& container) const;

    static std::shared_ptr<SlotsWeightsSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
