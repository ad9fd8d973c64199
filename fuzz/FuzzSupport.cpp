/*
 * Turns each fuzz input into a file the engine's loaders can open. WriteAsset names and writes the
 * file inside the tree that AssetCopy builds on its first call, and AssetCopy takes its folder
 * from PrivateFolder, which also arranges the clean-up at exit. WriteAsset has to run before the
 * first Assets::Load, because that first call moves the asset root to the copy.
 */
#include "FuzzSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/storage/Assets.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzing {

std::filesystem::path PrivateFolder(const std::string& name) {
    static std::vector<std::filesystem::path> made;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantor-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Log::SetEchoToStderr(false);
    // Registered once, after `made` exists, so at exit the handler runs before the vector is
    // destroyed.
    if (made.empty())
        std::atexit([] {
            std::error_code ec;
            for (const auto& path : made)
                std::filesystem::remove_all(path, ec);
        });
    made.push_back(folder);
    return folder;
}

const std::filesystem::path& AssetCopy() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path folder = PrivateFolder("assets");
        std::filesystem::copy(VANTOR_ASSET_DIR, folder, std::filesystem::copy_options::recursive);
        engine::Assets::SetRoot(folder);
        engine::AudioClip::SetAssetRoot(folder);
        return folder;
    }();
    return root;
}

std::string WriteAsset(std::string_view folder, const std::uint8_t* data, std::size_t size) {
    static unsigned count = 0;
    constexpr unsigned kPerCache = 500;
    const std::string path = std::string(folder) + "/Fuzz" + std::to_string(count % kPerCache) + ".json";
    // Names repeat after 500 inputs, so the cache is emptied while Fuzz499 is being written; the
    // next Fuzz0 is then read from disk, not served from the cache.
    if (++count % kPerCache == 0) engine::Assets::ClearCache();
    std::ofstream out(AssetCopy() / path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace fuzzing
