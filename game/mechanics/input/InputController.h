#pragma once
// A polled reader of the primary pointer for game modes: each operation reads this frame's pointer state
// and is called by game code once a frame (tap, hold, swipe, a floating joystick, a one-axis swerve value,
// dragging physics objects), or picked by kind through GetInput.
//
//     auto direction = InputController::Instance->GetInput<SwipeDirection>(InputType::Swipe);

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "game/framework/events/Event.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <functional>
#include <glm/glm.hpp>
#include <type_traits>

namespace Zanto::MultiInput {

enum class InputType { Tap = 0, Swipe = 1, Joystick = 2, Swerve = 3, Hold = 4, Drag = 5 };

enum class SwipeDirection {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    None = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
};

class InputController : public SceneSingleton<InputController> {
public:
    enum class SwerveDirection { Horizontal = 0, Vertical = 1 };

    // Pixels the pointer must travel on either axis for a swipe; shorter is a tap.
    float dragDistance = 50.0f;
    bool allowDiagonals = false;
    // Degrees either side of 45 that count as a diagonal.
    float diagonalMargin = 10.0f;

    SwerveDirection swerveDirection = SwerveDirection::Horizontal;
    glm::vec2 swerveBounds{-1.0f, 1.0f};
    float sensitivity = 1.0f;
    glm::vec3 beginMouseInputPos{0.0f};
    float mousePositionDiff = 0.0f;
    float swerveValue = 0.0f;

    engine::LayerMask draggable = engine::LayerMask::Everything();

    // Joystick: radius in pixels, smoothing time in seconds, and the response by input magnitude (0 to 1).
    float radius = 500.0f;
    float smoothing = 0.9f;
    std::function<float(float)> curve = [](float m) { return m; };
    glm::vec2 downPos{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 rawInput{0.0f};
    glm::vec2 movement{0.0f};
    glm::vec2 velocity{0.0f};
    bool pressed = false;

    Event<> onSwerveEnded;
    Event<engine::GameObject&> onDrag;
    Event<> onDragEnded;
    Event<SwipeDirection> onSwipe;

    engine::Ref<engine::GameObject> movingObject;
    bool holdingSomething = false;
    glm::vec3 offset{0.0f};
    glm::vec3 screenPoint{0.0f};
    // A designer offset added to the grab offset.
    glm::vec3 dragOffset{0.0f};

    glm::vec3 fp{0.0f};
    glm::vec3 lp{0.0f};

    glm::vec2 RawInput() const { return rawInput; }
    float Horizontal() const { return movement.x; }
    float Vertical() const { return movement.y; }

    bool TapInput() const;
    bool HoldInput() const;
    SwipeDirection SwipeInput();
    glm::vec2 JoystickInput();
    float SwerveInput();
    float CalculateSwerveVariation();
    bool DragInput();
    engine::GameObject* GetDragObject() const { return movingObject.Get(); }
    void ReleaseDrag();

    // The reading of that kind as T; T's default for a kind outside the six or a reading T cannot hold.
    template <class T> T GetInput(InputType inputType) {
        switch (inputType) {
        case InputType::Tap:
            return As<T>(TapInput());
        case InputType::Swipe:
            return As<T>(SwipeInput());
        case InputType::Joystick:
            return As<T>(JoystickInput());
        case InputType::Swerve:
            return As<T>(SwerveInput());
        case InputType::Hold:
            return As<T>(HoldInput());
        case InputType::Drag:
            return As<T>(DragInput());
        }
        return T{};
    }

private:
    template <class T, class R> static T As(const R& reading) {
        if constexpr (std::is_same_v<T, R> || (std::is_arithmetic_v<T> && std::is_arithmetic_v<R>))
            return static_cast<T>(reading);
        else
            return T{};
    }
    SwipeDirection Answer(SwipeDirection direction);
};

} // namespace Zanto::MultiInput
