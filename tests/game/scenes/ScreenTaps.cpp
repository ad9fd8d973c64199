/*
 * Plays taps and holds through injected pointer input, and scans the controls on screen for
 * presses that do not reach them. Input is queued on m_input first, then carried through by
 * stepping m_h for the frames still pending. A control's geometry goes from its drawn object to
 * window pixels and is clipped to the window before points are picked from it. ScanScreen lets a
 * real press decide whether a point works and uses a raycast made just before it to explain a
 * miss. Those presses can change the screen, so the scan holds controls by Ref and tests them
 * again as it goes.
 */
#include "ScreenTaps.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace screentaps {
namespace {

// Off the window: a release here reaches no control, so a scan's presses never click anything.
constexpr glm::vec2 kAway{-100.0f, -100.0f};

// The climb does not stop at the first canvas: each one found higher up replaces the last, so
// nested canvases resolve to the outermost. Null when the object has no canvas on itself or above
// it.
engine::Canvas* RootCanvasOf(engine::GameObject& object) {
    engine::Canvas* found = nullptr;
    for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<engine::Canvas>()) found = c;
    return found;
}

Box Screen() {
    return {{0.0f, 0.0f},
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())}};
}

// Boxes that do not overlap come out inverted, which Box::Empty() reports: x from 0 to 50 clipped
// to 100 to 200 gives min 100 and max 50.
Box Clip(Box a, const Box& b) {
    a.min = glm::max(a.min, b.min);
    a.max = glm::min(a.max, b.max);
    return a;
}

// The graphic a player sees as the control: its target graphic, else its own object.
engine::GameObject& DrawnObject(engine::Selectable& control) {
    if (engine::Graphic* g = control.TargetGraphic()) return g->GetGameObject();
    return control.GetGameObject();
}

// The interactable control that takes a press landing on `object` (the real path's choice), if any.
engine::Selectable* ControlTaking(engine::GameObject* object) {
    engine::GameObject* owner = nullptr;
    if (!engine::FindHandler<engine::IPointerDownHandler>(object, &owner)) return nullptr;
    // The control is looked up on the object that handles the press, which need not be the object
    // that was hit. A disabled or non-interactable control counts as none.
    auto* s = owner->GetComponent<engine::Selectable>();
    return s && s->IsActiveAndEnabled() && s->IsInteractable() ? s : nullptr;
}

// A graphic that stops the pointer over the whole window without being a control: a window's backdrop.
bool IsBackdrop(const engine::RaycastResult& hit) {
    if (!hit.graphic || hit.graphic->IsControlGraphic()) return false;
    // One pixel of slack on each side lets a backdrop whose edge lands at 0.6 instead of 0 still
    // count as covering the window.
    const Box box = DrawnBox(*hit.gameObject), screen = Screen();
    return box.min.x <= screen.min.x + 1 && box.min.y <= screen.min.y + 1 && box.max.x >= screen.max.x - 1 &&
           box.max.y >= screen.max.y - 1;
}

// Drawn fully transparent: a hidden control (the cheat corners) has no face to answer over, and lies
// under the game's own controls by design.
bool IsInvisible(engine::Selectable& control) {
    const engine::Graphic* g = control.TargetGraphic();
    // Either source of transparency is enough: the canvas groups' combined alpha or the target
    // graphic's own colour. A control without a target graphic is judged by the groups alone.
    const float alpha = engine::CanvasGroup::EffectOn(control.GetGameObject()).alpha;
    return alpha <= 0.0f || (g && g->GetColor().a <= 0.0f);
}

// The centre, the four points inset 15% from the corners, and between them the four edges' middles
// inset as far (a badge along the lower edge deadens a band no corner point reaches).
std::vector<glm::vec2> TapPoints(const Box& box) {
    // For a box from 0 to 200 across, lo.x is 30 and hi.x is 170.
    const glm::vec2 lo = box.min + (box.max - box.min) * 0.15f, hi = box.max - (box.max - box.min) * 0.15f;
    const glm::vec2 c = box.Centre();
    return {c,          {lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y},
            {c.x, lo.y}, {lo.x, c.y},  {c.x, hi.y},  {hi.x, c.y}};
}

} // namespace

Box DrawnBox(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = RootCanvasOf(object);
    // An object without a rectangle or a canvas gets the zero box, which is Empty().
    if (!rect || !canvas) return {};
    // Corners are read after the layout update, so changes made since the last frame are included.
    engine::EventSystem::UpdateLayout();
    // Starts inside out, so the first corner sets both min and max and later ones can only widen
    // the box.
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec2 s = canvas->WorldToScreen(corner);
        box.min = glm::min(box.min, s);
        box.max = glm::max(box.max, s);
    }
    return box;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

void Tapper::Tap(glm::vec2 at, int settleFrames) {
    m_input.Tap(at);
    // The pending count is read after the tap is queued, so the step covers the tap itself and
    // then settleFrames more for the screen to react.
    m_h.Step(m_input.FramesPending() + settleFrames);
}

bool Tapper::TapControl(const std::string& name, int settleFrames) {
    // The first match wins. Matching on a whole path segment lets "PlayButton" find
    // "HomeCanvas/PlayButton" but not "HomeCanvas/BigPlayButton".
    for (auto* control : engine::FindObjectsOfType<engine::Selectable>())
        if (const std::string path = PathOf(control->GetGameObject());
            (path == name || path.ends_with("/" + name)) && control->IsActiveAndEnabled() &&
            control->IsInteractable()) {
            Tap(Clip(DrawnBox(DrawnObject(*control)), Screen()).Centre(), settleFrames);
            return true;
        }
    ADD_FAILURE() << "no active interactable control named " << name;
    return false;
}

void Tapper::Hold(glm::vec2 at, double seconds) {
    m_input.Press(at);
    // The press is played out before the timed wait starts, so its own frames are not taken out of
    // `seconds`.
    m_h.Step(m_input.FramesPending());
    m_h.StepSeconds(seconds);
    m_input.Release(at);
    m_h.Step(m_input.FramesPending());
}

bool Tapper::Presses(engine::Selectable& control, glm::vec2 at) {
    // Stepping frames runs game code that may destroy the control; the Ref then tests false and
    // the press counts as not taken.
    const engine::Ref<engine::Selectable> ref(&control);
    m_input.Press(at);
    m_h.Step(m_input.FramesPending());
    // Must be read while the pointer is still down, since the release below ends the pressed
    // state.
    const bool taken = ref && ref->IsPressed();
    m_input.Release(kAway);
    m_h.Step(m_input.FramesPending());
    return taken;
}

Scan Tapper::ScanScreen() {
    Scan scan;
    engine::EventSystem::UpdateLayout();
    for (auto* canvas : engine::Canvas::All()) {
        // A worklist that grows as it is walked, so it goes by index: push_back may move the
        // vector's storage. `o` refers to the game object itself, not to a slot in the list, and
        // stays valid.
        std::vector<engine::GameObject*> objects{&canvas->GetGameObject()};
        for (size_t i = 0; i < objects.size(); ++i) {
            engine::GameObject& o = *objects[i];
            // Skipping an inactive object also skips its children, which are queued further down.
            if (!o.ActiveInHierarchy()) continue;
            int handlers = 0;
            for (const auto& c : o.Components())
                if (c->IsActiveAndEnabled() && engine::TakesPointerEvents(*c)) ++handlers;
            if (handlers > 1) scan.sharedObjects.push_back(PathOf(o));
            for (engine::Transform* child : o.GetTransform().Children())
                objects.push_back(&child->GetGameObject());
        }
    }

    // The list is fixed before the first press, so controls that appear during the scan are not
    // visited, and ones that vanish are dropped by the check at the top of the loop.
    std::vector<engine::Ref<engine::Selectable>> controls;
    for (auto* control : engine::FindObjectsOfType<engine::Selectable>())
        if (control->IsActiveAndEnabled() && control->IsInteractable() && RootCanvasOf(control->GetGameObject()))
            controls.emplace_back(control);

    std::vector<engine::RaycastResult> hits;
    for (const auto& ref : controls) {
        engine::Selectable* control = ref.Get();
        if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
        const std::string name = PathOf(control->GetGameObject());
        if (IsInvisible(*control)) {
            scan.invisible.push_back(name);
            continue;
        }
        ++scan.controls;
        scan.scanned.push_back(name);
        const Box box = Clip(DrawnBox(DrawnObject(*control)), Screen());
        if (box.Empty()) {
            scan.faults.push_back(name + " is not on the screen");
            continue;
        }
        std::vector<std::string> missed;
        int behind = 0;
        const std::vector<glm::vec2> points = TapPoints(box);
        for (glm::vec2 at : points) {
            // A screen that changes under the scan (a face swapped for another) has nothing left to tap.
            if (!ref || !ref->IsActiveAndEnabled() || !ref->IsInteractable()) break;
            ++scan.points;
            // The raycast has to come before Presses, which may alter what lies at this point.
            // `backdrop` points into `hits`, so `hits` must stay untouched until the miss has been
            // described.
            engine::EventSystem::RaycastAll(at, hits);
            const engine::RaycastResult top = hits.empty() ? engine::RaycastResult{} : hits.front();
            // A window's backdrop drawn over the control here (whatever the window shows above it).
            const engine::RaycastResult* backdrop = nullptr;
            for (const engine::RaycastResult& hit : hits) {
                // Reaching the control's own hit ends the search: a backdrop further down the list
                // lies beneath the control and blocks nothing.
                if (ControlTaking(hit.gameObject) == control) break;
                if (IsBackdrop(hit)) {
                    backdrop = &hit;
                    break;
                }
            }
            if (Presses(*control, at)) continue;
            const std::string where = fmt::format("({:.0f}, {:.0f})", at.x, at.y);
            if (backdrop) {
                ++behind;
                missed.push_back(where + " is under the backdrop " + PathOf(*backdrop->gameObject));
            } else if (engine::Selectable* other = ControlTaking(top.gameObject); other && other != control) {
                // A miss taken by another control is recorded as a pair, not a fault, and once
                // only: nine points lost to the same neighbour give one entry.
                const std::string pair = name + " <- " + PathOf(other->GetGameObject());
                if (std::find(scan.coveredPairs.begin(), scan.coveredPairs.end(), pair) == scan.coveredPairs.end())
                    scan.coveredPairs.push_back(pair);
            } else {
                missed.push_back(where + " goes to " + (top.gameObject ? PathOf(*top.gameObject) : "nothing"));
            }
        }
        // Needs all nine points under a backdrop. With eight, the control is partly reachable and
        // its misses are reported as faults; a scan cut short by the break cannot reach the full
        // count either.
        if (behind == static_cast<int>(points.size())) {
            scan.behindBackdrop.push_back(name);
            continue;
        }
        for (const std::string& m : missed)
            scan.faults.push_back(name + ": a tap at " + m);
    }
    return scan;
}

// Prints the two counts, then one indented line for each fault and covered pair; the other lists
// in Scan are not printed.
std::string Describe(const Scan& scan) {
    std::string out = fmt::format("{} controls, {} points", scan.controls, scan.points);
    for (const std::string& f : scan.faults)
        out += "\n  fault: " + f;
    for (const std::string& p : scan.coveredPairs)
        out += "\n  covered: " + p;
    return out;
}

} // namespace screentaps
