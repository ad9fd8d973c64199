#pragma once
// Owns the five save folders and the rule that turns a save kind and a name into a file path, which every
// JSON save of the game uses: the data folder + "/Levels/" + name + ".json", say. It wakes before every
// other service that writes files and creates the folders that are missing.

#include "game/framework/save/SaveType.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <string>
#include <string_view>

namespace Zanto {

class SavesDirectories : public PersistentSingleton<SavesDirectories> {
public:
    static constexpr int ExecutionOrder = -100;

    // Set when it wakes.
    std::string EconomyPath;
    std::string LevelsPath;
    std::string TokenPath;
    std::string HapticsPath;
    std::string OnboardingsPath;

    void Awake() override;

    // PathFromType(type) + dataName + ".json"; the empty text (nothing may be written there) when the kind
    // is not one of SaveType or the name could leave the folder.
    static std::string GetPathByType(SaveType type, std::string_view dataName);
    // The kind's folder, a full path ending in "/"; the empty text, with an error line, for a value outside
    // SaveType.
    static std::string PathFromType(SaveType type);

private:
    // The data folder without a trailing slash. Read at every call, so a changed data folder is followed.
    static std::string Root();
};

} // namespace Zanto
