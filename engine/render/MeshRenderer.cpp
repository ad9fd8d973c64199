#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace engine {

void MeshRenderer::Emit(const Camera& camera, RenderQueue& queue) {
    if (!m_mesh || m_mesh->triangles.empty()) return;
    const glm::mat4 model = GetTransform().LocalToWorldMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const glm::mat4 view = camera.WorldToCameraMatrix();
    const glm::mat4 toCamera = view * model;
    const float halfH = camera.OrthographicSize();
    const float halfW = halfH * camera.Aspect();
    const float w = static_cast<float>(camera.PixelWidth()), h = static_cast<float>(camera.PixelHeight());
    const glm::vec3 forward = camera.GetTransform().Rotation() * glm::vec3(0, 0, 1);

    const size_t n = m_mesh->vertices.size();
    m_screen.resize(n);
    m_depth.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec4 v = toCamera * glm::vec4(m_mesh->vertices[i], 1.0f);
        m_screen[i] = SDL_FPoint{(v.x / halfW + 1.0f) * 0.5f * w, h - (v.y / halfH + 1.0f) * 0.5f * h};
        m_depth[i] = v.z;
    }
    const glm::vec3 toLight = -RenderSystem::LightDirection();
    const float ambient = RenderSystem::Ambient(), intensity = RenderSystem::LightIntensity();
    const float nearPlane = camera.NearClipPlane(), farPlane = camera.FarClipPlane();
    const bool capsCovered = m_mesh->capCorners > 0 && (m_topCovered || m_bottomCovered);
    // Each slot's colour looked up once, not per triangle (a prism has three slots).
    constexpr int kSlots = 4;
    Color slotColor[kSlots];
    const int slots = std::clamp(m_mesh->submeshCount, 1, kSlots);
    for (int i = 0; i < slots; ++i) {
        const Material* material = MaterialForSlot(i);
        slotColor[i] = material ? material->GetColor() : Color::White();
    }
    const int order = SortingOrder();
    for (const auto& t : m_mesh->triangles) {
        if (capsCovered && ((t.submesh == 0 && m_topCovered) || (t.submesh == 2 && m_bottomCovered)))
            continue;
        Color base;
        if (t.submesh >= 0 && t.submesh < slots) {
            base = slotColor[t.submesh];
        } else {
            const Material* material = MaterialForSlot(t.submesh);
            base = material ? material->GetColor() : Color::White();
        }
        if (base.a <= 0.0f) continue;
        glm::vec3 normal = glm::normalize(normalMatrix * t.normal);
        if (glm::dot(normal, forward) >= 0.0f) {
            if (!m_mesh->doubleSided) continue;
            normal = -normal;
        }
        const float depth = (m_depth[t.a] + m_depth[t.b] + m_depth[t.c]) / 3.0f;
        if (depth < nearPlane || depth > farPlane) continue;
        const float shade = std::min(1.0f, ambient + intensity * std::max(0.0f, glm::dot(normal, toLight)));
        const Color c{base.r * shade, base.g * shade, base.b * shade, base.a};
        SDL_Vertex v[3];
        v[0] = MakeVertex(m_screen[t.a].x, m_screen[t.a].y, c);
        v[1] = v[0];
        v[1].position = m_screen[t.b];
        v[2] = v[0];
        v[2].position = m_screen[t.c];
        queue.Add(depth, order, nullptr, v[0], v[1], v[2]);
    }
}

bool MeshRenderer::IsSolid() const {
    if (!m_mesh) return false;
    for (int slot = 0; slot < m_mesh->submeshCount; ++slot) {
        const Material* material = MaterialForSlot(slot);
        if (material && material->GetColor().a < 1.0f) return false;
    }
    return true;
}

bool MeshRenderer::Raycast(const Ray& ray, float& distance) const {
    if (!m_mesh) return false;
    const glm::mat4 model = GetTransform().LocalToWorldMatrix();
    bool hit = false;
    float best = 0.0f;
    for (const auto& t : m_mesh->triangles) {
        const glm::vec3 a = glm::vec3(model * glm::vec4(m_mesh->vertices[t.a], 1.0f));
        const glm::vec3 b = glm::vec3(model * glm::vec4(m_mesh->vertices[t.b], 1.0f));
        const glm::vec3 c = glm::vec3(model * glm::vec4(m_mesh->vertices[t.c], 1.0f));
        float d = 0.0f;
        if (RayTriangle(ray, a, b, c, d) && (!hit || d < best)) {
            best = d;
            hit = true;
        }
    }
    if (hit) distance = best;
    return hit;
}

} // namespace engine
