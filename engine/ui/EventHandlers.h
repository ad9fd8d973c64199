#pragma once
// Pointer events of the UI. A component takes an event by deriving from the handler it wants; the event
// system sends each event to the first object, from the top-most graphic under the pointer upwards, that
// has an enabled component with that handler, and there to every enabled component with it, in component
// order (a button and a hold behaviour beside it both hear the press).

#include <glm/vec2.hpp>

namespace engine {

class Component;
class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f}; // window pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f}; // since the last event
    int button = 0;
    GameObject* pointerPress = nullptr;    // the object that took the press
    GameObject* pointerDrag = nullptr;     // the object that takes the drag
    GameObject* rawPointerPress = nullptr; // the graphic that was hit
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Sent when the object becomes (or stops being) the selected one: text fields take the keyboard.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Whether the component takes any pointer or selection event above: its object is then a control, and
// the object's own graphics catch the pointer.
bool TakesPointerEvents(const Component& component);

} // namespace engine
