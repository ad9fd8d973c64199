#pragma once
// Opens web addresses in the desktop's browser.
//
// Only http and https addresses with a host are opened. The address is handed to `xdg-open` as one
// argument of an argument vector (posix_spawnp), never through a shell, so nothing in it is interpreted.
// Refused outright, with a log line: other schemes (javascript:, file:, ...), control characters or
// spaces anywhere, a leading '-' (it would read as an option), and addresses over 2048 bytes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Starts a program from an argument vector; true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr size_t kMaxLength = 2048;

    static bool Open(std::string_view url);
    // Whether Open would pass `url` on; `reason` says why not.
    static bool IsAllowed(std::string_view url, std::string& reason);

    // Tests put a fake in place of the real launcher.
    static void SetLauncher(Launcher launcher);
    static void UseDefaultLauncher();

    // The real launcher: starts argv[0] (looked up on PATH) with stdin from /dev/null, without waiting for
    // it. Children that have ended are reaped on the next call.
    static bool Spawn(const std::vector<std::string>& argv);
};

} // namespace engine
