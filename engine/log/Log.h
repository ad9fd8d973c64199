#pragma once
// engine::Log: the one place the game's lines go out. Lines are written to stderr; rich-text colour tags
// (<color=#RRGGBBAA>...</color>) become terminal colours on a terminal and stay as text otherwise.
// Tests capture lines through a sink (see LogCapture).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sinks see every line, in order; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Whether lines also go to stderr (tests switch this off to keep their output short).
    static void SetEchoToStderr(bool echo);

    // Turns rich-text colour tags into ANSI colours (terminal) or removes nothing (plain).
    static std::string ToTerminal(std::string_view text, bool colours);
};

// Records every line written while it lives. Used by tests and by the harness.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<LogLine> m_lines;
    int m_sink = 0;
};

} // namespace engine
