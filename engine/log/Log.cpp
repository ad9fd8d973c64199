/*
 * Sends each log line to stderr, if echo is on, and then to every registered sink. Info, Warning
 * and Error all go through Write, which reads the sinks and the echo flag from one static state.
 * Colour tags become terminal codes only for the echo; sinks get the text as it was written.
 * LogCapture is such a sink, collecting lines for as long as it exists.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <map>
#include <unistd.h>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// Nearest of the eight basic terminal colours for an RGB colour.
int AnsiFor(unsigned r, unsigned g, unsigned b) {
    // Code 30 is black, and red, green and blue add 1, 2 and 4 when above half. FF8000 gives 30 +
    // 1 + 2 = 33, yellow.
    int code = 30;
    if (r > 127) code += 1;
    if (g > 127) code += 2;
    if (b > 127) code += 4;
    return code;
}

} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogLine line{level, std::string(text)};
    if (state.echo) {
        // Checked once, on the first echoed line, so redirecting stderr later does not change the
        // choice.
        static const bool tty = isatty(fileno(stderr)) != 0;
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, ToTerminal(text, tty).c_str());
    }
    // Copy: a sink may add or remove sinks while it runs.
    auto sinks = state.sinks;
    // Sinks run in the order they were added, because the map is sorted by rising id. One removed
    // during this loop still gets the current line.
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

std::string Log::ToTerminal(std::string_view text, bool colours) {
    if (!colours) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 8, "<color=#") == 0 && i + 8 + 6 <= text.size()) {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string hex(text.substr(i + 8, close - i - 8));
                unsigned long v = 0;
                try {
                    // Only the first six digits count, so an alpha part such as the last FF in
                    // FF0000FF is ignored.
                    v = std::stoul(hex.substr(0, 6), nullptr, 16);
                } catch (...) {
                    // Digits that do not parse make the tag plain text: its '<' is copied and
                    // scanning goes on from the next character.
                    out += text[i++];
                    continue;
                }
                out += "\x1b[" + std::to_string(AnsiFor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF)) + "m";
                i = close + 1;
                continue;
            }
        }
        if (text.compare(i, 8, "</color>") == 0) {
            // Code 0 resets all styling, so closing an inner tag does not bring back the colour of
            // an outer one.
            out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += text[i++];
    }
    return out;
}

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, which is why the destructor must remove it.
    m_sink = Log::AddSink([this](const LogLine& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_sink); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : m_lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line holding the fragment twice adds 1.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : m_lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace engine
