#pragma once
// The UI's side of the frame: at stage 1, right after input, the primary pointer's press, release, click and
// drag go to the top-most hit graphic's handlers; at the drawing stage every canvas is laid out and drawn
// over the world.

#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0; // the canvas's
    int depth = 0;        // draw order within the canvas; later is on top
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f; // pixels before a press becomes a drag

    static void EnsureInstalled();
    // Every graphic under a screen point that takes the pointer, top-most first.
    static void RaycastAll(const glm::vec2& screen, std::vector<RaycastResult>& out);
    // Whether the pointer is over a UI graphic that takes it ("is the pointer over UI").
    static bool IsPointerOverGameObject();
    static bool IsPointerOverUI(const glm::vec2& screen);

    static GameObject* CurrentSelected();
    static void SetSelected(GameObject* object);

    // Lays out every canvas now.
    static void UpdateLayout();
    // The frame hooks (tests need not call these).
    static void ProcessPointer();
};

// Finds the handler of type T on `object` or the nearest parent that has one.
template <class T> T* FindHandler(GameObject* object, GameObject** owner = nullptr);

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* FindHandler(GameObject* object, GameObject** owner) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->GetGameObject().Components()) {
            if (!c->IsAlive() || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            if (T* h = dynamic_cast<T*>(c.get())) {
                if (owner) *owner = &t->GetGameObject();
                return h;
            }
        }
    }
    return nullptr;
}
} // namespace engine
