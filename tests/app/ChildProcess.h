#pragma once
// The built game started as a child process, as a player starts it from a terminal. Every wait is bounded;
// a child that outlives its time is killed and the caller sees no exit status instead of a hung test.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childprocess {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sanitised builds start slowly; these bounds only matter when something is wrong.
constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr auto kExitTimeout = std::chrono::seconds(60);

struct Child {
    pid_t pid = -1;
    fs::path log;
};

inline fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("vantor_proc_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Starts `binary` (the game unless told) with its output in `log`. `beforeExec` runs in the child just
// before the game replaces it, so it sees the game's own process id. A windowed run uses the dummy video
// driver so it needs no display.
inline Child Start(const std::vector<std::string>& args, const fs::path& log,
                   const std::function<void()>& beforeExec = {}, std::string binary = VANTOR_BINARY) {
    Child child;
    child.log = log;
    child.pid = ::fork();
    if (child.pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
        }
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (beforeExec) beforeExec();
        std::vector<char*> argv;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

// The exit status (128 + the signal when a signal ended it), or none when the child had to be killed after
// the timeout.
inline std::optional<int> WaitForExit(const Child& child, Clock::duration timeout) {
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        int status = 0;
        const pid_t done = ::waitpid(child.pid, &status, WNOHANG);
        if (done == child.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, nullptr, 0);
    return std::nullopt;
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace childprocess
