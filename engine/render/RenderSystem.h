#pragma once
// Builds each frame's DrawList at the drawing stage (10): the world as seen by every enabled camera (lowest
// depth first), then the passes other areas add (the UI canvases). Holds the one directional light.

#include "engine/render/DrawList.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {

class Renderer;

class RenderSystem {
public:
    // Installs the drawing hook in the current World (again after a World reset).
    static void EnsureInstalled();

    // The frame built at the last drawing stage.
    static const DrawList& LastFrame();
    // Builds the frame now (the drawing stage calls this; tests may too).
    static void BuildFrame();

    // Passes run after the world, in order of `order` (the UI is 100). Returns an id.
    static int AddPass(int order, std::function<void(DrawList&)> pass);
    static void RemovePass(int id);

    // The light: the direction it travels (unit), its strength and the ambient share, both 0..1.
    static void SetLight(const glm::vec3& direction, float intensity, float ambient);
    static glm::vec3 LightDirection();
    static float LightIntensity();
    static float Ambient();

    // On by default: caps of solid prisms standing flush on one another (inside a stack) are left out. Off
    // draws them all (the same picture, painted with more overdraw).
    static void SetHideCoveredCaps(bool on);
    static bool HideCoveredCaps();

    // On by default: someone paints the frames (a window, a screenshot, a test reading LastFrame). Off, the
    // drawing stage still lays out the UI (hit tests and game code read its rectangles) but builds no draw
    // list: LastFrame() holds an empty frame. The headless game turns it off for
    // the frames no screenshot is taken of.
    static void SetFramesWanted(bool on);
    static bool FramesWanted();

    static void Register(Renderer* renderer);
    static void Unregister(Renderer* renderer);
};

} // namespace engine
