#pragma once
// A replay of pointer and key events by frame, read from a small text file (see docs/engine-coordinates.md):
//
//   # comment
//   12 down 270 480          pointer pressed at (270, 480): window pixels, origin bottom left, y up
//   13 move 275 520
//   14 up 275 520
//   20 tap 100 200           down on frame 20, up on frame 21
//   30 drag 100 200 100 260 6  down on frame 30, moves on frames 31..36, up on frame 36
//   40 key space             down on frame 40, up on frame 41 (also: keydown NAME, keyup NAME)
//   50 text hello world      typed text (the rest of the line)
//
// Frames count from 1 (the first frame the game runs). Lines need not be sorted. A replay is a test or a
// bug report, never hours of play: every frame it touches lies in [1, kMaxFrame], a drag lasts at most
// kMaxDragFrames and the whole file expands to at most kMaxEvents events; past that it is refused with
// its line named rather than eating the memory.

#include "engine/input/Input.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputReplay {
public:
    static constexpr long kMaxFrame = 1'000'000'000; // about 190 days at 60 frames a second
    static constexpr long kMaxDragFrames = 100'000;
    static constexpr std::size_t kMaxEvents = 1'000'000;

    InputReplay() = default;
    ~InputReplay();
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;

    // Parses the whole text; on the first bad line returns false and leaves `error` as "SOURCE:LINE: why".
    bool Parse(std::string_view text, std::string_view source, std::string& error);
    // Also false ("PATH: why") for a path that is not a regular file: a folder, a pipe, a device.
    bool LoadFile(const std::string& path, std::string& error);

    // Adds events for a frame (used by the parser and by test injectors).
    void Add(long frame, InputEvent event);
    // Starts feeding Input: the events of frame N are applied at the start of frame N.
    void Start();
    void Stop();

    size_t EventCount() const;
    long LastFrame() const { return m_events.empty() ? 0 : m_events.rbegin()->first; }
    const std::map<long, std::vector<InputEvent>>& Events() const { return m_events; }

private:
    void Feed(long frame);

    std::map<long, std::vector<InputEvent>> m_events;
    int m_feeder = 0;
};

} // namespace engine
