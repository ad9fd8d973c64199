// Fuzz target: a level file, loaded as the game loads it and checked as levelcheck checks it. A
// ConfigError is the right answer to a broken level; anything else escaping, or a sanitiser report, is a
// fault.

#include "FuzzSupport.h"

#include "engine/storage/Assets.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/leveldata/LevelValidation.h"

#include <string>

using Zanto::Vantor::GameplaySettingSO;
using Zanto::Vantor::LevelDataSO;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::WriteAsset("Levels", data, size);
    try {
        const auto settings = engine::Assets::Load<GameplaySettingSO>("Board/GameplaySetting.json");
        const auto level = engine::Assets::Load<LevelDataSO>(path);
        Zanto::Vantor::FindLevelProblems(*level, *settings, level->Path());
    } catch (const engine::ConfigError&) {
    }
    return 0;
}
