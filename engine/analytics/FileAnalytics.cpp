/*
 * Turns each analytics event into one compact JSON object and appends it as a line to a log file.
 * The three event methods share one path: Event starts the object, the method adds its own fields
 * and a UTC timestamp, and Append resolves the file and writes. No descriptor or buffer is kept
 * between events, so the path is the only state.
 */
#include "engine/analytics/FileAnalytics.h"

#include "engine/device/Clock.h"
#include "engine/log/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PersistentData.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

std::string UtcNow() {
    using namespace std::chrono;
    // The game's calendar clock, so a replayed run with a fixed calendar stamps the same times.
    const auto now = time_point_cast<milliseconds>(Clock::Now());
    // Floor rounds towards the past, so the remainder is never negative, even before 1970. A
    // remainder of 34212345 ms prints as 09:30:12.345.
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

OrderedJson Event(const char* name) {
    OrderedJson event = OrderedJson::object();
    event["event"] = name;
    return event;
}

} // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path FileAnalytics::FilePath() const {
    // Resolved anew on each call; storing the result in m_file would pin the log to one data
    // folder.
    return m_file.empty() ? PersistentData::PathFor("analytics.jsonl") : m_file;
}

void FileAnalytics::OnGameStarted(const std::string& levelName) {
    OrderedJson event = Event("GameStarted");
    event["level"] = levelName;
    event["time"] = UtcNow();
    Append(DumpCompact(event));
}

void FileAnalytics::OnGameFinished(bool levelComplete, float score, const std::string& levelName) {
    OrderedJson event = Event("GameFinished");
    event["level"] = levelName;
    event["complete"] = levelComplete;
    event["score"] = record_detail::FloatForJson(score);
    event["time"] = UtcNow();
    Append(DumpCompact(event));
}

void FileAnalytics::TrackCustomEvent(const std::string& eventName) {
    OrderedJson event = Event("CustomEvent");
    event["name"] = eventName;
    event["time"] = UtcNow();
    Append(DumpCompact(event));
}

void FileAnalytics::Append(std::string_view line) {
    const std::filesystem::path file = FilePath();
    // A bare file name has no parent path, so the current directory stands in for it.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!PersistentData::DirectoryExists(folder) && !PersistentData::CreateDirectory(folder)) return;
    // O_APPEND places each write at the file's current end, and O_CLOEXEC keeps the descriptor out
    // of programs started by exec.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Analytics: could not open '" + file.string() + "': " + std::strerror(errno));
        return;
    }
    // One write per line, so a line is never interleaved with another writer's.
    const std::string text = std::string(line) + "\n";
    const ssize_t written = ::write(fd, text.data(), text.size());
    // A short write counts as a failure just as -1 does, and is not retried.
    if (written != static_cast<ssize_t>(text.size()))
        Log::Error("Analytics: could not append to '" + file.string() + "'");
    ::close(fd);
}

} // namespace engine
