/*
 * Chooses one candidate folder, makes it absolute and checks that it can be listed, giving back
 * either the folder or a one-line error. The caller passes a found folder to Use, which sets it
 * for both the asset and the sound loader.
 */
#include "engine/storage/AssetLocation.h"

#include "engine/audio/AudioClip.h"
#include "engine/storage/Assets.h"

#include <system_error>

namespace engine {
namespace {

// Empty when `folder` can be read as an assets folder, else why not.
std::string Unusable(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (ec || !std::filesystem::exists(status)) return "there is no such folder";
    if (!std::filesystem::is_directory(status)) return "it is not a folder";
    // Opening the listing tests read permission, which the status alone does not show.
    std::filesystem::directory_iterator entries(folder, ec);
    if (ec) return "it cannot be read (" + ec.message() + ")";
    return {};
}

} // namespace

AssetLocation AssetLocation::Find(const std::filesystem::path& commandLine, const char* environment,
                                  const std::filesystem::path& executable) {
    std::filesystem::path folder;
    std::string from;
    if (!commandLine.empty()) {
        folder = commandLine;
        // An environment variable set to an empty text counts as not set.
        from = "--assets";
    } else if (environment != nullptr && *environment != '\0') {
        folder = environment;
        from = "VANTOR_ASSETS";
    } else if (!executable.empty()) {
        // The first parent_path drops the file name, the second the folder holding the program.
        folder = executable.parent_path().parent_path() / "share" / "vantor" / "assets";
        from = "the folder beside the executable";
    } else {
        return {{}, "cannot find the game's assets: the executable's own path is unknown (give --assets DIR)"};
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // If no absolute path can be formed, the folder is checked as given. Normalising works on the
    // text alone and does not follow links.
    if (!ec) folder = absolute.lexically_normal();
    if (std::string why = Unusable(folder); !why.empty())
        return {{}, "cannot use the game's assets folder " + folder.string() + " (from " + from + "): " + why};
    return {folder, {}};
}

std::filesystem::path AssetLocation::RunningExecutable() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path sends Find to its "path is unknown" error, unless another source names a
    // folder.
    return ec ? std::filesystem::path{} : self;
}

void AssetLocation::Use(const std::filesystem::path& folder) {
    Assets::SetRoot(folder);
    AudioClip::SetAssetRoot(folder);
}

} // namespace engine
