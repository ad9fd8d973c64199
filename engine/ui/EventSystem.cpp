/*
 * Turns the mouse state of a frame into UI events and keeps the root canvases laid out and drawn
 * in order. A frame hook runs ProcessPointer, which lays out the canvases, raycasts them, picks
 * the top hit and passes press, drag, release and selection events to Send, which finds the object
 * that takes each one. A render pass lays out and draws the same canvases, back to front.
 * Everything shares one State, so EnsureInstalled has to run before the hook and the pass can do
 * their work.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/SmallSort.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameHook.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

// Carries a gesture from one frame to the next. The objects are held as Refs because handlers may
// destroy them between press and release, so each use goes through Get and checks for null. The
// two vectors are scratch buffers, refilled by each call that uses them.
struct State {
    PointerEventData pointer;
    bool pressed = false;
    Ref<GameObject> press, drag, selected;
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases;
    bool passAdded = false;
};

State& S() {
    static State s;
    return s;
}

void PointerHook() {
    EventSystem::ProcessPointer();
}
constinit FrameHook g_hook(FrameStage::Events, &PointerHook);

// Overlay canvases lie over world-space ones; then higher sorting orders; then later drawn.
bool OnTop(const RaycastResult& a, const RaycastResult& b) {
    // Sorts best first, the reverse of the drawing order: an overlay with order 0 beats a
    // world-space canvas with order 50, since the mode is compared before the order.
    const bool ao = a.canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
    const bool bo = b.canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return ao;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

void SortedRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // Back to front: world-space 9, overlay 1, overlay 5 stay in that sequence. The sort is
    // stable, so canvases that tie keep their order from Canvas::All.
    StableSortSmall(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        const bool bo = b->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return bo; // world-space first, overlays over them
        return a->SortingOrder() < b->SortingOrder();
    });
}

void DrawPass(DrawList& out) {
    State& s = S();
    SortedRoots(s.canvases);
    for (Canvas* c : s.canvases)
        c->UpdateLayout();
    // Layout has already run by here, so rectangles stay current even when no frame is to be
    // drawn.
    if (!RenderSystem::FramesWanted()) return;
    for (Canvas* c : s.canvases)
        c->Draw(out);
}

// Sends the event to every enabled handler on the first object that has one, in component order. A
// handler may add, remove or disable components, so the list is taken first and each is checked again
// just before its call.
template <class T, class Fn> GameObject* Send(GameObject* start, Fn fn) {
    GameObject* owner = nullptr;
    if (!FindHandler<T>(start, &owner)) return nullptr;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : owner->Components())
        if (dynamic_cast<T*>(c.get())) handlers.emplace_back(c.get());
    // A handler may destroy the owner, so the result is read back through a Ref and not from the
    // raw pointer.
    const Ref<GameObject> keep(owner);
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        World::Guarded("a pointer event", c, [&] { fn(*dynamic_cast<T*>(c)); });
    }
    return keep.Get();
}

} // namespace

bool TakesPointerEvents(const Component& c) {
    return dynamic_cast<const IPointerDownHandler*>(&c) || dynamic_cast<const IPointerUpHandler*>(&c) ||
           dynamic_cast<const IPointerClickHandler*>(&c) || dynamic_cast<const IBeginDragHandler*>(&c) ||
           dynamic_cast<const IDragHandler*>(&c) || dynamic_cast<const IEndDragHandler*>(&c) ||
           dynamic_cast<const ISelectHandler*>(&c) || dynamic_cast<const IDeselectHandler*>(&c);
}

void EventSystem::EnsureInstalled() {
    State& s = S();
    // A fresh hook installation drops any press, drag or selection left from before; the pass has
    // its own flag because it is added just once.
    if (g_hook.Ensure()) {
        s.pointer = PointerEventData{};
        s.pressed = false;
        s.press = nullptr;
        s.drag = nullptr;
        s.selected = nullptr;
    }
    RenderSystem::EnsureInstalled();
    if (!s.passAdded) {
        s.passAdded = true;
        RenderSystem::AddPass(100, &DrawPass);
    }
}

void EventSystem::UpdateLayout() {
    State& s = S();
    SortedRoots(s.canvases);
    for (Canvas* c : s.canvases)
        c->UpdateLayout();
}

void EventSystem::RaycastAll(const glm::vec2& screen, std::vector<RaycastResult>& out) {
    out.clear();
    std::vector<Canvas*> roots;
    SortedRoots(roots);
    for (Canvas* c : roots)
        c->Raycast(screen, out);
    // Raycast appends in draw order per canvas, so this sort is what puts the top-most hit at the
    // front.
    std::stable_sort(out.begin(), out.end(), OnTop);
}

bool EventSystem::IsPointerOverUI(const glm::vec2& screen) {
    State& s = S();
    RaycastAll(screen, s.hits);
    return !s.hits.empty();
}

bool EventSystem::IsPointerOverGameObject() {
    return IsPointerOverUI(Input::MousePosition());
}

GameObject* EventSystem::CurrentSelected() {
    return S().selected.Get();
}

void EventSystem::SetSelected(GameObject* object) {
    State& s = S();
    GameObject* old = s.selected.Get();
    if (old == object) return;
    // Stored before the callbacks, so a handler that asks for the selection sees the new object,
    // and selecting that same object again returns early.
    s.selected = object;
    if (old) Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::ProcessPointer() {
    Input::ApplyFrame();
    State& s = S();
    PointerEventData& p = s.pointer;
    const glm::vec2 pos = Input::MousePosition();
    p.delta = pos - p.position;
    p.position = pos;
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // Position and delta are already updated, so a hover costs no layout or raycast and the next
    // delta still spans just one frame.
    if (!down && !up && !s.pressed) return;

    // Hit tests need this frame's layout (objects may have moved since the last drawing).
    UpdateLayout();
    auto topHit = [&]() -> GameObject* {
        RaycastAll(pos, s.hits);
        return s.hits.empty() ? nullptr : s.hits.front().gameObject;
    };

    if (down) {
        GameObject* hit = topHit();
        p.pressPosition = pos;
        p.button = 0;
        p.used = false;
        p.dragging = false;
        p.eligibleForClick = true;
        p.rawPointerPress = hit;
        GameObject* pressed =
            Send<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        // With no press handler in the chain, the object that would take the click becomes the
        // press owner, so the release can still match it.
        if (!pressed) FindHandler<IPointerClickHandler>(hit, &pressed);
        s.press = pressed;
        p.pointerPress = pressed;
        GameObject* dragOwner = nullptr;
        FindHandler<IDragHandler>(hit, &dragOwner);
        s.drag = dragOwner;
        p.pointerDrag = dragOwner;
        s.pressed = true;
        // A press selects what it lands on (a text field), and leaves the old selection.
        GameObject* selectable = nullptr;
        FindHandler<ISelectHandler>(hit, &selectable);
        SetSelected(selectable);
    }
    // Skipped on the press frame, so dragging starts from a later frame. When press and release
    // arrive together, control goes straight to the release block and the click can still happen.
    if (s.pressed && !down) {
        GameObject* dragging = s.drag.Get();
        // Distance is measured from the press point, so slow movement adds up: with a threshold of
        // 10, three frames of 4 pixels in one direction start the drag on the third.
        if (dragging && !p.dragging && glm::length(pos - p.pressPosition) >= kDragThreshold) {
            p.dragging = true;
            Send<IBeginDragHandler>(dragging, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            // A drag taken by another object cancels the press (a list scrolled under a button).
            if (GameObject* pressed = s.press.Get(); pressed && pressed != dragging) {
                Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
                // Clearing the press keeps the release block from sending a second pointer-up. An
                // object that takes both press and drag skips this branch and can still be clicked
                // after dragging.
                s.press = nullptr;
                p.pointerPress = nullptr;
                p.eligibleForClick = false;
            }
        }
        if (p.dragging && dragging && p.delta != glm::vec2(0.0f))
            Send<IDragHandler>(dragging, [&](IDragHandler& h) { h.OnDrag(p); });
    }
    if (up && s.pressed) {
        GameObject* hit = topHit();
        GameObject* pressed = s.press.Get();
        if (pressed) Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        GameObject* clickOwner = nullptr;
        // The click owner is looked up again under the release point, so letting go elsewhere
        // gives no click.
        FindHandler<IPointerClickHandler>(hit, &clickOwner);
        if (pressed && pressed == clickOwner && p.eligibleForClick)
            Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        if (p.dragging)
            if (GameObject* dragging = s.drag.Get())
                Send<IEndDragHandler>(dragging, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        // Cleared after the handlers have run, because up, click and end-drag still read the press
        // and drag fields.
        s.pressed = false;
        s.press = nullptr;
        s.drag = nullptr;
        p.pointerPress = nullptr;
        p.pointerDrag = nullptr;
        p.dragging = false;
        p.eligibleForClick = false;
    }
}

} // namespace engine
