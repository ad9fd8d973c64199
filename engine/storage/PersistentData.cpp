#include "engine/storage/PersistentData.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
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
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// So the rename itself survives a power cut; a failure here is not worth failing the write for.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void PersistentData::SetDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Override().clear();
        return;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    Override() = (ec ? folder : absolute).lexically_normal();
}

void PersistentData::MakeDataFolderAbsolute() {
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
    // start, at every pause and at quit), and each write waits twice for the disk.
    if (HoldsExactly(path, text)) return true;

    // Same folder, so the rename cannot cross file systems; pid and a counter keep concurrent writers apart.
    static unsigned counter = 0;
    const std::filesystem::path temp =
        folder /
        (path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Could not write " + Quote(path) + ": " + std::strerror(errno));
        return false;
    }
    int failure = 0;
    if (!WriteFully(fd, text) || ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        Log::Error("Could not write " + Quote(path) + ": " + std::strerror(failure));
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace engine
