/*
 * Checks a web address and, once it passes, hands it to a launcher that starts a child process.
 * Open runs IsAllowed first and builds the argument vector, then calls the launcher kept in a
 * static slot, or Spawn when that slot is empty. Spawn stores the ids of its children in a second
 * static list, and each call begins by clearing the ended ones from it.
 */
#include "engine/device/UrlOpener.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace engine {

namespace {

// An empty function in this slot means Open uses Spawn, so setting nullptr restores the default.
UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// The address as it may appear in a log line: control bytes escaped, long ones cut.
std::string Printable(std::string_view url) {
    std::string out;
    // Bytes are read as unsigned so that UTF-8 bytes of 0x80 and up do not turn negative and pass
    // for control characters. A newline comes out as \x0a and cannot break the log line.
    for (unsigned char c : url.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (url.size() > 200) out += "...";
    return out;
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url, std::string& reason) {
    if (url.empty()) {
        reason = "the address is empty";
        return false;
    }
    if (url.size() > kMaxLength) {
        reason = "the address is longer than " + std::to_string(kMaxLength) + " bytes";
        return false;
    }
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            reason = "the address contains control characters";
            return false;
        }
        if (c == ' ') {
            reason = "the address contains spaces";
            return false;
        }
    }
    if (url.front() == '-') {
        reason = "the address starts with '-'";
        return false;
    }
    const size_t colon = url.find(':');
    // With no colon the scheme is empty and fails the test below, so colon is a real position by
    // the time rest is cut.
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") {
        reason = "only http and https addresses are opened";
        return false;
    }
    const std::string_view rest = url.substr(colon + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/' || rest[2] == '?' || rest[2] == '#') {
        reason = "the address has no host";
        return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    std::string reason;
    if (!IsAllowed(url, reason)) {
        Log::Warning("Refused to open the address \"" + Printable(url) + "\": " + reason);
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", std::string(url)};
    const Launcher& launcher = CurrentLauncher();
    const bool started = launcher ? launcher(argv) : Spawn(argv);
    if (started)
        Log::Info("Opening " + std::string(url));
    else
        Log::Error("Could not open " + std::string(url) + ": xdg-open did not start");
    return started;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}
void UrlOpener::UseDefaultLauncher() {
    CurrentLauncher() = nullptr;
}

bool UrlOpener::Spawn(const std::vector<std::string>& argv) {
    auto& children = Children();
    // waitpid gives 0 while a child still runs, so only those ids stay. Collecting the others
    // keeps ended children from lingering as zombies.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    if (argv.empty()) return false;

    std::vector<char*> args;
    // The pointers refer to the strings in argv, which must stay unchanged until the spawn call
    // returns. The null added after them marks the end of the list.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
    if (rc != 0) {
        Log::Error("Could not start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    children.push_back(pid);
    return true;
}

} // namespace engine
