#pragma once
// The world keys: the current world and one built flag per (world, slot), written at once.

#include <string>

namespace Zanto::Pelko {

class PrefsSaves {
public:
    PrefsSaves() = delete;

    static int GetCurrentWorld(int defaultValue);
    static void SetCurrentWorld(int value);
    static void SetCurrentWorld();
    static std::string PlayerWorldKey(int world, int building);
    static bool GetPlayerWorldBuilding(int world, int building);
    static void SavePlayerWorldBuilding(int world, int building, bool built);
};

} // namespace Zanto::Pelko
