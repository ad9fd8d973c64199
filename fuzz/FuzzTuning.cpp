// Fuzz target: the tuning asset, loaded as the game loads it, then a shipped level checked against it.
// A ConfigError is the right answer to a broken file; anything else escaping is a fault.

#include "FuzzSupport.h"

#include "engine/storage/Assets.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/leveldata/LevelValidation.h"

#include <string>

using Zanto::Vantor::GameplaySettingSO;
using Zanto::Vantor::LevelDataSO;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::WriteAsset("Board", data, size);
    try {
        const auto settings = engine::Assets::Load<GameplaySettingSO>(path);
        settings->GetPowerUpInfo(Zanto::Vantor::HelperType::BOMB);
        const auto level = engine::Assets::Load<LevelDataSO>("Levels/Level_3.json");
        Zanto::Vantor::FindLevelProblems(*level, *settings, level->Path());
    } catch (const engine::ConfigError&) {
    }
    return 0;
}
