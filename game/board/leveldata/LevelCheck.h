#pragma once
// What tools/levelcheck runs: loads the game mode's levels from an assets folder the way the game does
// (engine::Assets rooted at the folder, the mode "GameModes/Vantor.json", its levelsContainer's
// gameLevels, and the tuning asset at kGameplaySettingPath) and checks each against the tuning asset.
// Levels are loaded one by one, so one broken level does not hide the problems of the others.

#include <filesystem>
#include <string>
#include <vector>

namespace Zanto::Vantor {

class LevelCheck {
public:
    static constexpr const char* kGameModePath = "GameModes/Vantor.json";

    struct Report {
        int levelCount = 0;
        // The game mode's levels in play order, as asset paths.
        std::vector<std::string> levelPaths;
        // One line per problem, "<file>: <field>: <message>".
        std::vector<std::string> problems;
        // What the game loads but a designer should mend (a second power-up row of a kind), same form.
        std::vector<std::string> warnings;
    };

    // Points engine::Assets and the sound clips at `assetsFolder` (and leaves them there).
    static Report Run(const std::filesystem::path& assetsFolder);
};

} // namespace Zanto::Vantor
