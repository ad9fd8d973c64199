#pragma once
// Pointer and keyboard input for one frame. The mouse is the primary touch; positions are in window pixels
// with the origin at the bottom left and y up (the board's drag-angle maths relies on that).
//
// Events (from the window backend, an --input replay or a test) are queued and take effect together at the
// start of the next frame (stage 1), so everything that runs in a frame sees the same input.

#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        Text,
        TouchDown,
        TouchMove,
        TouchUp
    };
    Type type = Type::PointerMove;
    glm::vec2 position{0.0f}; // pointer and touch events
    int button = 0;           // pointer events: 0 primary, 1 secondary, 2 middle
    int finger = 0;           // touch events
    KeyCode key = KeyCode::None;
    std::string text; // text events (UTF-8)
};

class Input {
public:
    static constexpr int kButtons = 3;

    // Pointer (mouse, or the first finger on a touch screen).
    static bool GetMouseButtonDown(int button); // went down this frame
    static bool GetMouseButtonUp(int button);   // went up this frame
    static bool GetMouseButton(int button);     // held
    static glm::vec2 MousePosition();
    static glm::vec2 MouseDelta(); // movement since the previous frame

    // Touches from a touch screen (SDL finger events).
    static int TouchCount();
    static Touch GetTouch(int index); // a default touch for an index out of range

    // Keys.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& InputString();

    // Feeding input. Queued events take effect at the start of the next frame.
    static void Queue(InputEvent event);
    // Feeders run at the start of each frame, before the queue is applied, with the frame's number
    // (Time::FrameCount()); replays and test injectors schedule their events through them.
    static int AddFeeder(std::function<void(long frame)> feeder);
    static void RemoveFeeder(int id);

    // Applies this frame's events (once per frame; the frame hook and the UI event system both call it).
    static void ApplyFrame();
    // Forgets every state and queued event (a fresh World does this on its own).
    static void Reset();
};

} // namespace engine
