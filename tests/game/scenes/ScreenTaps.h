#pragma once
// Taps a player makes on what a screen draws, through the real pointer path (injected presses, stepped
// frames), and a scan of every control on the screen: each active interactable control must take a press
// at its centre, at four points inset 15% from its visible corners and at its edges' middles inset as far.
//
//   engine::testing::Harness h;
//   screentaps::Tapper taps(h);
//   taps.TapControl("PlayButton");              // as a player would
//   screentaps::Scan scan = taps.ScanScreen();  // scan.faults names each control and what took its taps

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace screentaps {

// A rectangle in window pixels (origin bottom left).
struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

// The window pixels a UI object's rectangle covers (the bounds of its corners as drawn by its canvas).
Box DrawnBox(engine::GameObject& object);
// The object's name with its parents', from the root ("HomeCanvas/MainView/PlayButton").
std::string PathOf(const engine::GameObject& object);

struct Scan {
    int controls = 0;
    std::vector<std::string> scanned; // the controls checked
    int points = 0;
    // Each point a control did not take, naming the control and what took the press instead.
    std::vector<std::string> faults;
    // Interactable controls over other interactable controls: "Under <- Over".
    std::vector<std::string> coveredPairs;
    // Controls wholly behind a window's backdrop (nothing of them can be tapped while it is open).
    std::vector<std::string> behindBackdrop;
    // Controls drawn fully transparent (hidden), which the scan leaves out.
    std::vector<std::string> invisible;
    // Objects with more than one component that takes pointer events.
    std::vector<std::string> sharedObjects;
};

class Tapper {
public:
    explicit Tapper(engine::testing::Harness& h) : m_h(h) {}

    void Tap(glm::vec2 at, int settleFrames = 3);
    // Taps the centre of the active, interactable control of that name (or the end of its path, such as
    // "SpeedTab/Inactive"); fails the test when there is none.
    bool TapControl(const std::string& name, int settleFrames = 3);
    // Presses at a point and keeps the pointer down for `seconds`, then releases there.
    void Hold(glm::vec2 at, double seconds);

    Scan ScanScreen();

private:
    // Whether a press at `at` is taken by `control`; releases away from every control afterwards.
    bool Presses(engine::Selectable& control, glm::vec2 at);

    engine::testing::Harness& m_h;
    engine::testing::InputInjector m_input;
};

std::string Describe(const Scan& scan);

} // namespace screentaps
