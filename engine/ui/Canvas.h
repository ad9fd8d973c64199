#pragma once
// The root of a UI tree. A screen-space canvas covers the window: it lays its tree out at a reference
// resolution (1080x1920, portrait) scaled to the window, and its world units are window pixels (origin
// bottom left, y up). A world-space canvas is placed by its transform and seen through a camera.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Camera;
class DrawList;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    static const std::vector<Canvas*>& All();

    RenderMode GetRenderMode() const { return m_mode; }
    void SetRenderMode(RenderMode mode) { m_mode = mode; }
    // Higher draws later (on top) and is hit first.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    glm::vec2 ReferenceResolution() const { return m_reference; }
    void SetReferenceResolution(const glm::vec2& r) { m_reference = glm::max(r, glm::vec2(1.0f)); }
    // 0 matches the width (the default: a portrait layout keeps its full width), 1 the height.
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float m) { m_match = m < 0.0f ? 0.0f : (m > 1.0f ? 1.0f : m); }
    // Window pixels per canvas unit (screen space).
    float ScaleFactor() const;
    // The camera of a world-space canvas (the main camera when none is set).
    void SetWorldCamera(Camera* camera);
    Camera* WorldCamera() const;

    // A point of this canvas's world space to window pixels (origin bottom left).
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    // Whether this is a root canvas (no canvas above it); nested canvases draw as part of their root.
    bool IsRootCanvas() const;

    void UpdateLayout();
    void Draw(DrawList& out);
    // Graphics of this canvas under the screen point that take the pointer, in draw order (appended).
    void Raycast(const glm::vec2& screen, std::vector<RaycastResult>& out);

    RectTransform& GetRectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_mode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    glm::vec2 m_reference{1080.0f, 1920.0f};
    float m_match = 0.0f;
    Ref<Camera> m_camera;
    bool m_registered = false;
};

} // namespace engine
