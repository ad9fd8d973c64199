#include "engine/storage/PersistentData.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// Whether the file at `path` holds exactly `text` (false when it cannot be read).
bool HoldsExactly(const std::filesystem::path& path, std::string_view text) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::size_t>(size) != text.size()) return false;
    in.seekg(0);
    std::string bytes(text.size(), '\0');
    return in.read(bytes.data(), size) && bytes == text;
}

// Built on first use, so the order of static initialisation does not matter; empty means no folder
// is set.
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// Appended piece by piece: "'" + string&& trips a false overlap warning (-Wrestrict) in GCC 12 at -O3.
std::string Quote(const std::filesystem::path& path) {
    std::string quoted;
    quoted.reserve(path.native().size() + 2);
    quoted += '\'';
    quoted += path.native();
    quoted += '\'';
    return quoted;
}

bool WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked: with 10 left and 4 taken, the next round sends
        // the last 6.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
// Names taken by stale files in a row before a write gives up; each try uses the next counter.
constexpr int kTemporaryNameTries = 64;

unsigned& Counter() {
    static unsigned counter = 0;
    return counter;
}

std::vector<std::filesystem::path>& Unsaved() {
    static std::vector<std::filesystem::path> files;
    return files;
}

// A write of an open batch: its temporary file, written and still open, waits to be flushed and renamed.
struct PendingWrite {
    std::filesystem::path temp;
    std::filesystem::path path; // lexically normal
    std::string text;
    int fd = -1;
};

struct BatchState {
    int depth = 0;
    std::vector<PendingWrite> writes;
};

BatchState& Batching() {
    static BatchState state;
    return state;
}

// The text last written to `path` in the open batch, if any.
const std::string* PendingText(const std::filesystem::path& path) {
    auto& writes = Batching().writes;
    if (writes.empty()) return nullptr;
    const std::filesystem::path key = path.lexically_normal();
    for (auto it = writes.rbegin(); it != writes.rend(); ++it)
        if (it->path == key) return &it->text;
    return nullptr;
}

void NoteWrite(const std::filesystem::path& path, bool written) {
    const std::filesystem::path key = path.lexically_normal();
    auto& files = Unsaved();
    const auto at = std::find(files.begin(), files.end(), key);
    if (written && at != files.end()) files.erase(at);
    if (!written && at == files.end()) files.push_back(key);
}

// Logs a write that did not reach the disk and lists the file as unsaved.
void FailWrite(const std::filesystem::path& path, std::string_view reason) {
    Log::Error("Could not write " + Quote(path) + ": " + std::string(reason));
    NoteWrite(path, false);
}

// The process id of a "NAME.tmp-PID-COUNTER" file name, or none for any other name. A number too large for
// a process id still names a temporary file (of no process that can be running).
std::optional<long long> TemporaryFileOwner(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid = rest.substr(0, dash);
    if (!digits(pid) || !digits(rest.substr(dash + 1))) return std::nullopt;
    long long owner = -1;
    const auto parsed = std::from_chars(pid.data(), pid.data() + pid.size(), owner);
    return parsed.ec == std::errc() ? owner : -1;
}

bool ProcessRuns(long long pid) {
    if (pid <= 0 || pid > static_cast<long long>(std::numeric_limits<pid_t>::max())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

void PersistentData::SetDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Override().clear();
        return;
    }
    std::error_code ec;
    // If the working folder cannot be determined, the path is kept as given. From /srv/app,
    // ../data becomes /srv/data; the dots are resolved as text, without following links.
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    Override() = (ec ? folder : absolute).lexically_normal();
}

void PersistentData::MakeDataFolderAbsolute() {
    // Storing the result as the override also ends the environment lookup: .vantor under /srv/app
    // stays /srv/app/.vantor from here on.
    SetDataFolder(DataFolder());
}

std::filesystem::path PersistentData::DataFolder() {
    if (!Override().empty()) return Override();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An XDG path must be absolute; a relative one is to be ignored.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "vantor";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "vantor";
    // No home at all (a bare container): keep data beside the working directory rather than at the root.
    return std::filesystem::path(".vantor");
}

bool PersistentData::CheckDataFolderWritable(std::string& error) {
    const std::filesystem::path folder = DataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so the outcome is judged
    // by what is there.
    if (!DirectoryExists(folder)) {
        error = "it cannot be created (";
        error += ec ? ec.message() : std::string("a file is in the way");
        error += ")";
        return false;
    }
    const std::filesystem::path probe = folder / (".write-test-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("it cannot be written (") + std::strerror(errno) + ")";
        return false;
    }
    const bool written = WriteFully(fd, "ok");
    // Saved before close and unlink, which may overwrite errno.
    const int failure = written ? 0 : errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) {
        error = std::string("it cannot be written (") + std::strerror(failure) + ")";
        return false;
    }
    return true;
}

std::filesystem::path PersistentData::PathFor(const std::filesystem::path& relative) {
    return DataFolder() / relative;
}

bool PersistentData::Exists(const std::filesystem::path& path) {
    if (PendingText(path)) return true;
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool PersistentData::DirectoryExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool PersistentData::CreateDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (DirectoryExists(path)) return true;
    Log::Error("Could not create folder " + Quote(path) + ": " + (ec ? ec.message() : "not a folder"));
    return false;
}

std::optional<std::string> PersistentData::ReadAllText(const std::filesystem::path& path) {
    if (const std::string* pending = PendingText(path)) return *pending;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Log::Error("Could not read " + Quote(path) + ": it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Could not read " + Quote(path) + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Could not read " + Quote(path) + ": read failed");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool PersistentData::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (path.filename().empty()) {
        Log::Error("Could not write " + Quote(path) + ": no file name");
        return false;
    }
    if (!DirectoryExists(folder) && !CreateDirectory(folder)) return false;
    // A file that already holds these bytes stays as it is: saves are written again unchanged often (at
    // start, at every pause and at quit), and each write waits for the disk.
    const std::string* pending = PendingText(path);
    if (pending ? *pending == text : HoldsExactly(path, text)) {
        NoteWrite(path, true);
        return true;
    }
    BatchState& batch = Batching();
    if (batch.depth > 0 && DirectoryExists(path)) {
        // The rename at the batch's end would fail: say so now, while the caller can still act on it.
        FailWrite(path, std::strerror(EISDIR));
        return false;
    }

    // Same folder, so the rename cannot cross file systems; pid and a counter keep concurrent writers apart.
    // A name already taken is a file that a killed process with this pid left: take the next one.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temp = TemporaryPathFor(path, ::getpid(), ++Counter());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        FailWrite(path, std::strerror(errno));
        return false;
    }
    // The bytes reach the disk before the rename, so the name never points at a file cut short. The folder
    // is not flushed after the rename: a power cut in the next moments keeps the old file or the new one,
    // either whole, and the journal keeps renames in the order they were made (coins before the win that
    // earned them). Flushing the folder as well made every save half as slow again.
    int failure = 0;
    if (!WriteFully(fd, text)) failure = errno;
    if (failure == 0 && batch.depth > 0) {
        batch.writes.push_back({temp, path.lexically_normal(), std::string(text), fd});
        NoteWrite(path, true);
        return true;
    }
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        FailWrite(path, std::strerror(failure));
        return false;
    }
    NoteWrite(path, true);
    return true;
}

PersistentData::Batch::Batch() {
    ++Batching().depth;
}

PersistentData::Batch::~Batch() {
    BatchState& batch = Batching();
    if (--batch.depth > 0) return;
    std::vector<PendingWrite> writes;
    writes.swap(batch.writes);
    if (writes.empty()) return;
    // Every file is flushed at once, each on its own thread but the last; a thread that cannot be had
    // flushes its file here.
    std::vector<int> failures(writes.size(), 0);
    auto flush = [&writes, &failures](size_t i) {
        if (::fsync(writes[i].fd) != 0) failures[i] = errno;
    };
    std::vector<std::thread> flushing;
    for (size_t i = 0; i + 1 < writes.size(); ++i) {
        try {
            flushing.emplace_back(flush, i);
        } catch (const std::system_error&) {
            flush(i);
        }
    }
    flush(writes.size() - 1);
    for (std::thread& thread : flushing)
        thread.join();

    bool earlierFailed = false;
    for (size_t i = 0; i < writes.size(); ++i) {
        const PendingWrite& write = writes[i];
        int failure = failures[i];
        if (::close(write.fd) != 0 && failure == 0) failure = errno;
        if (failure == 0 && !earlierFailed && ::rename(write.temp.c_str(), write.path.c_str()) != 0)
            failure = errno;
        if (failure == 0 && !earlierFailed) continue;
        ::unlink(write.temp.c_str());
        FailWrite(write.path,
                  failure != 0 ? std::strerror(failure) : "a file written before it could not be written");
        earlierFailed = true;
    }
}

std::vector<std::filesystem::path> PersistentData::UnsavedFiles() {
    return Unsaved();
}

std::filesystem::path PersistentData::TemporaryPathFor(const std::filesystem::path& path, long pid,
                                                       unsigned counter) {
    return path.parent_path() / (path.filename().string() + std::string(kTemporaryMark) +
                                 std::to_string(pid) + "-" + std::to_string(counter));
}

unsigned PersistentData::NextTemporaryCounter() {
    return Counter() + 1;
}

int PersistentData::RemoveStaleTemporaryFiles() {
    const std::filesystem::path folder = DataFolder();
    if (!DirectoryExists(folder)) return 0;
    const long long self = ::getpid();
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
        const auto owner = TemporaryFileOwner(it->path().filename().string());
        if (owner && (*owner == self || !ProcessRuns(*owner))) stale.push_back(it->path());
    }
    if (ec)
        Log::Warning("Could not look through " + Quote(folder) +
                     " for stale temporary files: " + ec.message());
    int removed = 0;
    for (const auto& file : stale) {
        std::error_code removeError;
        if (std::filesystem::remove(file, removeError)) {
            ++removed;
        } else if (removeError) {
            Log::Warning("Could not remove the stale temporary file " + Quote(file) + ": " +
                         removeError.message());
        }
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " stale temporary file" + (removed == 1 ? "" : "s") +
                  " from " + Quote(folder) + " (left by a game that was stopped while saving)");
    return removed;
}

} // namespace engine
