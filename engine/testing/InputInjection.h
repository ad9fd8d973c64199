#pragma once
// Pointer and key events for tests, scheduled on coming frames the way a player would make them:
//
//   engine::testing::Harness h;
//   engine::testing::InputInjector input;
//   input.Drag({100, 200}, {160, 200}, 6);   // press next frame, move over 6 frames, release on the last
//   h.Step(input.FramesPending());
//
// Each call is scheduled after the events already scheduled (one timeline), starting with the next frame.
// Positions are window pixels with the origin at the bottom left and y up.

#include "engine/input/InputReplay.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine::testing {

class InputInjector {
public:
    InputInjector();
    ~InputInjector();
    InputInjector(const InputInjector&) = delete;
    InputInjector& operator=(const InputInjector&) = delete;

    InputInjector& Press(glm::vec2 position);
    InputInjector& MoveTo(glm::vec2 position);
    InputInjector& Release(glm::vec2 position);
    InputInjector& Release(); // where the pointer is
    // Press now, release on the next frame.
    InputInjector& Tap(glm::vec2 position);
    // Press at `from`, move in `frames` equal steps to `to`, and (unless told not to) release there on the
    // frame of the last step.
    InputInjector& Drag(glm::vec2 from, glm::vec2 to, int frames, bool release = true);
    // Key down now, up on the next frame.
    InputInjector& Key(KeyCode key);
    InputInjector& Text(std::string text);
    // Leaves `frames` frames without events.
    InputInjector& Wait(int frames);

    // Frames to step until every scheduled event has been applied.
    int FramesPending() const;

private:
    long Cursor();
    void At(long frame, InputEvent event);

    InputReplay m_replay;
    long m_cursor = 0; // the next free frame
    glm::vec2 m_position{0.0f};
};

} // namespace engine::testing
