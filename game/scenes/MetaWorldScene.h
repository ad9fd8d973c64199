#pragma once
// The world screen: the player's buildings, a Build button for the chosen one, and a rival's world to
// attack.

namespace Zanto {

class MetaWorldScene {
public:
    MetaWorldScene() = delete;

    static constexpr const char* kName = "MetaWorld";
    static constexpr const char* kConfig = "Meta/World/MetaWorldConfig";
    static constexpr const char* kBuildingSettings = "Meta/World/BuildingSettings";

    static void Build();
};

} // namespace Zanto
