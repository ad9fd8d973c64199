#pragma once
// The slot machine screen: three reels, a spin bought with one Spin, the spins counter and the way home.

namespace Zanto {

class SlotMachineScene {
public:
    SlotMachineScene() = delete;

    static constexpr const char* kName = "SlotMachine";
    static constexpr const char* kConfig = "Meta/Slots/SlotMachineConfig";
    static constexpr const char* kWeights = "Meta/Slots/SlotsWeightsSettings";

    static void Build();
};

} // namespace Zanto
