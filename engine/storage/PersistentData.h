#pragma once
// engine::PersistentData: the app's data folder and whole-file access to it. Every write is atomic: the
// text goes to a temporary file in the same folder, is flushed to disk and renamed over the old file, so a
// crash mid-write leaves the old file whole. I/O failures are logged and reported through the return
// value; nothing here throws. A kill between the open and the rename leaves "NAME.tmp-PID-COUNTER" behind:
// RemoveStaleTemporaryFiles clears those at start, and a write that meets one picks a fresh name.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PersistentData {
public:
    // Set from --data-dir, made absolute against the working folder of this moment. An empty path goes
    // back to the default.
    static void SetDataFolder(const std::filesystem::path& folder);
    // Fixes the folder in force (set, XDG or the fallback) as an absolute path, once at start, so saves
    // and log lines never depend on a working folder that changes later.
    static void MakeDataFolderAbsolute();
    // The folder set above, else $XDG_DATA_HOME/vantor, else ~/.local/share/vantor. Not created here:
    // writes create missing folders.
    static std::filesystem::path DataFolder();
    // Creates the data folder when missing and proves it takes a file (written and removed again). False,
    // with the reason in `error`, when either fails: the game must not start and lose its saves later.
    static bool CheckDataFolderWritable(std::string& error);
    // DataFolder() / relative.
    static std::filesystem::path PathFor(const std::filesystem::path& relative);

    static bool Exists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& path);

    // The whole file, or none (logged) when it cannot be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // Replaces the file atomically, creating missing parent folders. False (logged) on failure, in which
    // case the old file is untouched and no temporary file is left behind.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    // While a Batch lives, writes go to their temporary files and are reported as they are written; when
    // the last Batch ends, the files are flushed to disk all at once (the file system then commits them
    // together, instead of waiting for the disk once per file) and renamed in the order they were written.
    // A file that fails then is logged and listed in UnsavedFiles(), and no file written after it is
    // renamed either, so a record never reaches the disk without one written before it (the coins of a
    // win before the win). Reads in the meantime see what was written.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // The files whose latest write failed, in the order they first failed; a later successful write of a
    // file takes it off the list. Non-empty at exit means the disk is behind the game: the run must not
    // report success.
    static std::vector<std::filesystem::path> UnsavedFiles();

    // Removes the temporary files that a killed game left anywhere under the data folder: those of this
    // process id (a former process that had it) and of processes that no longer run. Those of another
    // running game are kept. Returns how many were removed (logged when any).
    static int RemoveStaleTemporaryFiles();
    // "NAME.tmp-PID-COUNTER" beside `path`; the counter of the next write is NextTemporaryCounter().
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, long pid,
                                                  unsigned counter);
    static unsigned NextTemporaryCounter();
};

} // namespace engine
