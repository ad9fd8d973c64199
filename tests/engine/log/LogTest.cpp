/*
 * Checks that a LogCapture records the lines logged while it exists, with their levels, and that
 * colour tags turn into escape codes only for a terminal.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesLinesWithTheirLevel) {
    LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "careful"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "hello"));
}

TEST(Log, ColourTagsBecomeTerminalColoursOnlyOnATerminal) {
    const std::string line = "<color=#FF0000FF>Failed</color> to find";
    EXPECT_EQ(Log::ToTerminal(line, false), line);
    // Escape code 31 switches to red and 0 resets.
    EXPECT_EQ(Log::ToTerminal(line, true), "\x1b[31mFailed\x1b[0m to find");
}
