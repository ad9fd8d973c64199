#pragma once
// A developer's showcase of the template mechanics, reached only with `vantor --scene MechanicsDemo`: a
// falling match grid that settles on its own, and a match tray fed by tapping the pieces above it (space
// drops more pieces).

namespace Zanto {

class MechanicsDemoScene {
public:
    MechanicsDemoScene() = delete;

    static constexpr const char* kName = "MechanicsDemo";
    static constexpr const char* kGridSpawnerSettings = "Mechanics/Grid/GridElementsSpawnerSettings";

    static void Build();
};

} // namespace Zanto
