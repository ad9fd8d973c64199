/*
 * Builds a timeline of input events, keyed by frame number, and hands them to an InputReplay that
 * runs from construction to destruction. The chained calls share m_cursor, the next frame to fill,
 * and m_position, the last pointer place. Nothing here steps frames; the test does that
 * afterwards.
 */
#include "engine/testing/InputInjection.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine::testing {
namespace {
InputEvent Pointer(InputEvent::Type type, glm::vec2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    return e;
}
} // namespace

InputInjector::InputInjector() {
    m_replay.Start();
}
InputInjector::~InputInjector() {
    m_replay.Stop();
}

long InputInjector::Cursor() {
    // Catches up when the game has run past the cursor: with cursor 5 and frame count 9 the next
    // event goes on frame 10, not into the past.
    m_cursor = std::max(m_cursor, Time::FrameCount() + 1);
    return m_cursor;
}

void InputInjector::At(long frame, InputEvent event) {
    m_replay.Add(frame, std::move(event));
}

InputInjector& InputInjector::Press(glm::vec2 p) {
    At(Cursor(), Pointer(InputEvent::Type::PointerDown, p));
    m_position = p;
    ++m_cursor;
    return *this;
}

InputInjector& InputInjector::MoveTo(glm::vec2 p) {
    At(Cursor(), Pointer(InputEvent::Type::PointerMove, p));
    m_position = p;
    ++m_cursor;
    return *this;
}

InputInjector& InputInjector::Release(glm::vec2 p) {
    At(Cursor(), Pointer(InputEvent::Type::PointerUp, p));
    m_position = p;
    ++m_cursor;
    return *this;
}

InputInjector& InputInjector::Release() {
    return Release(m_position);
}

InputInjector& InputInjector::Tap(glm::vec2 p) {
    return Press(p).Release(p);
}

InputInjector& InputInjector::Drag(glm::vec2 from, glm::vec2 to, int frames, bool release) {
    frames = std::max(frames, 1);
    // With start 11 and 6 frames: press on 11, moves on 12 to 17, release on 17, and the cursor
    // ends at 18.
    const long start = Cursor();
    At(start, Pointer(InputEvent::Type::PointerDown, from));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        At(start + i, Pointer(InputEvent::Type::PointerMove, from + (to - from) * t));
    }
    if (release) At(start + frames, Pointer(InputEvent::Type::PointerUp, to));
    m_position = to;
    m_cursor = start + frames + 1;
    return *this;
}

InputInjector& InputInjector::Key(KeyCode key) {
    InputEvent e;
    e.key = key;
    e.type = InputEvent::Type::KeyDown;
    At(Cursor(), e);
    e.type = InputEvent::Type::KeyUp;
    // Cursor() has just updated m_cursor, so the key goes up one frame after it went down.
    At(m_cursor + 1, e);
    m_cursor += 2;
    return *this;
}

InputInjector& InputInjector::Text(std::string text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(text);
    At(Cursor(), std::move(e));
    ++m_cursor;
    return *this;
}

InputInjector& InputInjector::Wait(int frames) {
    // Called for its effect. Without the catch-up, a wait added to an old cursor could end in the
    // past and vanish.
    Cursor();
    m_cursor += std::max(frames, 0);
    return *this;
}

int InputInjector::FramesPending() const {
    const long last = m_replay.LastFrame();
    return static_cast<int>(std::max(0L, last - Time::FrameCount()));
}

} // namespace engine::testing
