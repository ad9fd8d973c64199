/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * list of enabled cameras. World points go through the inverse of the camera's pose to viewport
 * fractions (0 to 1 across the view) and then to pixels; the opposite direction undoes these steps
 * in reverse order, and the pointer ray is built on it. OnEnable and OnDisable fill and empty the
 * list, which holds plain pointers it does not own.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}
} // namespace

Camera::Camera() {
    RenderSystem::EnsureInstalled();
}

Camera::~Camera() {
    // A camera destroyed while still listed would leave a dangling pointer for Main and
    // AllCameras.
    std::erase(Cameras(), this);
}

void Camera::OnEnable() {
    RenderSystem::EnsureInstalled();
    // A repeated OnEnable must not list the camera twice.
    if (!m_registered) Cameras().push_back(this);
    m_registered = true;
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
    m_registered = false;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Cameras();
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        // Remembers the earliest listed usable camera but keeps looking, since a tagged one may
        // come later.
        if (!first) first = c;
    }
    return first;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 v = glm::vec3(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float halfH = m_orthographicSize;
    const float halfW = m_orthographicSize * Aspect();
    // With size 5 and aspect 2 the half width is 10, so a camera-space x of 5 gives (0.5 + 1) *
    // 0.5 = 0.75; z stays a distance in world units.
    return {(v.x / halfW + 1.0f) * 0.5f, (v.y / halfH + 1.0f) * 0.5f, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float halfH = m_orthographicSize;
    const float halfW = m_orthographicSize * Aspect();
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 vp = WorldToViewportPoint(world);
    return {vp.x * static_cast<float>(PixelWidth()), vp.y * static_cast<float>(PixelHeight()), vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(PixelWidth()),
                                 screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint({screen.x, screen.y, m_near});
    ray.direction = glm::normalize(GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
    return ray;
}

} // namespace engine
