// levelcheck: checks the game mode's levels before a player meets them.
//
//   levelcheck assets
//
// Exit status: 0 when every level loads and passes (warnings are printed but pass), 1 when there is any
// problem, 2 for a bad command line.

#include "engine/log/Log.h"
#include "game/board/leveldata/LevelCheck.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: levelcheck ASSETS_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "levelcheck: %s is not a folder\n", folder.string().c_str());
        return 2;
    }
    // Every line worth reading becomes a problem line below; the raw log would only repeat them.
    engine::Log::SetEchoToStderr(false);
    const Zanto::Vantor::LevelCheck::Report report = Zanto::Vantor::LevelCheck::Run(folder);
    for (const std::string& warning : report.warnings)
        std::printf("warning: %s\n", warning.c_str());
    for (const std::string& problem : report.problems)
        std::printf("%s\n", problem.c_str());
    if (!report.problems.empty()) {
        std::fprintf(stderr, "levelcheck: %zu problem(s) in %d level(s)\n", report.problems.size(),
                     report.levelCount);
        return 1;
    }
    std::printf("levelcheck: %d level(s), no problems\n", report.levelCount);
    return 0;
}
