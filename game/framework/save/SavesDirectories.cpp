/*
 * Builds the path of a save from its kind and creates missing folders at startup. A path starts at
 * Root, PathFromType adds the folder of the kind, and GetPathByType adds a checked file name; an
 * empty string is passed along as the sign of failure. Awake stores the five folders once, while
 * the static functions work out theirs at each call and need no live instance.
 */
#include "game/framework/save/SavesDirectories.h"

#include "engine/log/Log.h"
#include "engine/storage/PersistentData.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto {

std::string SavesDirectories::Root() {
    std::string root = engine::PersistentData::DataFolder().generic_string();
    // PathFromType adds its own slash, so "/data/" becomes "/data" here and "/data/Levels/" there.
    // The size test keeps a lone "/" from being cut down to nothing.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

std::string SavesDirectories::PathFromType(SaveType type) {
    switch (type) {
    case SaveType::Economy:
        return Root() + "/Economy/";
    case SaveType::Levels:
        return Root() + "/Levels/";
    case SaveType::Token:
        return Root() + "/Token/";
    case SaveType::Haptics:
        return Root() + "/Haptics/";
    case SaveType::Onboardings:
        return Root() + "/Onboardings/";
    }
    DebugsController::Send("Failed to get path for type: " + std::to_string(static_cast<int>(type)),
                           DebugType::Error);
    return {};
}

std::string SavesDirectories::GetPathByType(SaveType type, std::string_view dataName) {
    const std::string folder = PathFromType(type);
    // No folder would leave a bare name, written beside whatever the working directory happens to be.
    if (folder.empty()) return {};
    // "slot1" with Levels passes and ends in "/Levels/slot1.json", while "../slot1" is refused for
    // its slash. An embedded zero is refused because C file functions would end the path there.
    if (dataName.empty() || dataName == "." || dataName == ".." ||
        dataName.find_first_of("/\\") != std::string_view::npos ||
        dataName.find('\0') != std::string_view::npos) {
        engine::Log::Error("Refused save name '" + std::string(dataName) +
                           "': it must be a plain file name.");
        return {};
    }
    return folder + std::string(dataName) + ".json";
}

void SavesDirectories::Awake() {
    PersistentSingleton::Awake();
    if (wasDestroyed) return;

    EconomyPath = PathFromType(SaveType::Economy);
    LevelsPath = PathFromType(SaveType::Levels);
    TokenPath = PathFromType(SaveType::Token);
    HapticsPath = PathFromType(SaveType::Haptics);
    OnboardingsPath = PathFromType(SaveType::Onboardings);

    for (const std::string* path : {&EconomyPath, &LevelsPath, &TokenPath, &HapticsPath, &OnboardingsPath}) {
        if (engine::PersistentData::DirectoryExists(*path)) continue;
        // CreateDirectory logs its own failure; the save that needs the folder will try again when writing.
        if (engine::PersistentData::CreateDirectory(*path))
            DebugsController::Send("Created save directory for path: " + *path);
    }
}

} // namespace Zanto
