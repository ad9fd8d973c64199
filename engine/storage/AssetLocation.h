#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where an installed or freshly built game finds its designer data. In order:
//   1. the folder the command line names (`--assets DIR`),
//   2. the folder in the VANTOR_ASSETS environment variable,
//   3. `share/vantor/assets` beside the executable's folder: `PREFIX/bin/vantor` reads
//      `PREFIX/share/vantor/assets`, and a build tree carries the same layout (a link to the sources' assets).
// The first one given is the only one tried, so a wrong `--assets` is never papered over by another folder.
struct AssetLocation {
    std::filesystem::path folder; // empty when nothing usable was found
    std::string error;            // one line naming where it looked and why that folder is unusable

    static AssetLocation Find(const std::filesystem::path& commandLine, const char* environment,
                              const std::filesystem::path& executable);
    // The running program's own file (/proc/self/exe), or empty when the system does not say.
    static std::filesystem::path RunningExecutable();
    // Points the asset loaders (designer files and sounds) at `folder`.
    static void Use(const std::filesystem::path& folder);
};

} // namespace engine
