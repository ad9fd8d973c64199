#pragma once
// An orthographic camera. It looks along its transform's forward axis (+z local), with +x to the right and
// +y up on screen. Screen points are in pixels with the origin at the bottom left and y up; their z is the
// distance in front of the camera. The same maths serves drawing and the pointer ray casts.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The camera tagged "MainCamera", else the first enabled camera; none when there is no camera.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    float OrthographicSize() const { return m_orthographicSize; } // half the view's height in world units
    void SetOrthographicSize(float size) { m_orthographicSize = size > 1e-4f ? size : 1e-4f; }
    float NearClipPlane() const { return m_near; }
    float FarClipPlane() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        m_near = nearPlane;
        m_far = farPlane;
    }
    const Color& BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& c) { m_background = c; }
    // Colour saturation applied to what this camera paints: 0 keeps the colours, -100 turns them grey, 100
    // doubles their distance from grey. Clamped to -100..100.
    float Saturation() const { return m_saturation; }
    void SetSaturation(float saturation) {
        m_saturation = saturation < -100.0f ? -100.0f : (saturation > 100.0f ? 100.0f : saturation);
    }
    // Cameras draw in order of depth (lower first).
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // A ray from the near plane through the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // World to camera space (x right, y up, z forward), from the transform's position and rotation only.
    glm::mat4 WorldToCameraMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographicSize = 5.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_depth = 0.0f;
    float m_saturation = 0.0f;
    Color m_background{0.16f, 0.17f, 0.27f, 1.0f};
    bool m_registered = false;
};

} // namespace engine
