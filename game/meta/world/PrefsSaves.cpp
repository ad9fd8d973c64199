/*
 * Keeps world progress as integer preferences, with a building's flag stored as 1 or 0 and a
 * missing one read as not built.
 */
#include "game/meta/world/PrefsSaves.h"

#include "engine/storage/Preferences.h"

namespace Zanto::Pelko {

int PrefsSaves::GetCurrentWorld(int defaultValue) {
    return engine::Preferences::GetInt("CURRENT_WORLD", defaultValue);
}
void PrefsSaves::SetCurrentWorld(int value) {
    engine::Preferences::SetInt("CURRENT_WORLD", value);
}
void PrefsSaves::SetCurrentWorld() {
    // Unset counts as 0, so the first step saves 1. No upper limit is applied here.
    SetCurrentWorld(GetCurrentWorld(0) + 1);
}
std::string PrefsSaves::PlayerWorldKey(int world, int building) {
    // The second underscore keeps pairs apart: world 1, slot 12 gives 1_12, and world 11, slot 2
    // gives 11_2.
    return "PLAYER_WORLD_" + std::to_string(world) + "_" + std::to_string(building);
}
bool PrefsSaves::GetPlayerWorldBuilding(int world, int building) {
    return engine::Preferences::GetInt(PlayerWorldKey(world, building), 0) != 0;
}
void PrefsSaves::SavePlayerWorldBuilding(int world, int building, bool built) {
    engine::Preferences::SetInt(PlayerWorldKey(world, building), built ? 1 : 0);
}

} // namespace Zanto::Pelko
