/*
 * Turns a sprite into a flat quad around its pivot, projects the four corners through the camera
 * and queues two textured triangles. The tint is the renderer's colour times that of its first
 * material, if it has one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_texture = m_sprite ? m_sprite->texture : nullptr;
}

void SpriteRenderer::Emit(const Camera& camera, RenderQueue& queue) {
    if (!m_sprite || m_color.a <= 0.0f) return;
    // Read again because the sprite's texture may have been replaced since SetSprite. The queue is
    // given the address of this member, which outlives the call as a local would not.
    m_texture = m_sprite->texture;
    const Material* material = MaterialForSlot(0);
    const Color c = material ? m_color * material->GetColor() : m_color;
    const float sw = m_sprite->Width() / m_sprite->pixelsPerUnit,
                sh = m_sprite->Height() / m_sprite->pixelsPerUnit;
    // The pivot lands on the transform's origin: 200 pixels at 100 per unit with pivot 0.5 run
    // from x = -1 to 1.
    const float x0 = -m_sprite->pivot.x * sw, y0 = -m_sprite->pivot.y * sh;
    const glm::vec3 corners[4] = {{x0, y0, 0}, {x0 + sw, y0, 0}, {x0 + sw, y0 + sh, 0}, {x0, y0 + sh, 0}};
    const glm::vec2 uvIn[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::mat4 model = GetTransform().LocalToWorldMatrix();
    SDL_Vertex v[4];
    float depth = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 s = camera.WorldToScreenPoint(glm::vec3(model * glm::vec4(corners[i], 1.0f)));
        // Adds up to the mean depth of the four corners.
        depth += s.z * 0.25f;
        const float u = m_flipX ? 1.0f - uvIn[i].x : uvIn[i].x;
        const float vv = m_flipY ? 1.0f - uvIn[i].y : uvIn[i].y;
        const glm::vec2 uv = m_sprite->Uv(u, vv);
        // Screen points count y upwards and the vertices count it downwards, hence the
        // subtraction.
        v[i] = MakeVertex(s.x, static_cast<float>(camera.PixelHeight()) - s.y, c, uv.x, uv.y);
    }
    // The quad is kept or dropped as a whole by its mean depth, not cut at the planes.
    if (depth < camera.NearClipPlane() || depth > camera.FarClipPlane()) return;
    queue.Add(depth, SortingOrder(), &m_texture, v[0], v[1], v[2]);
    queue.Add(depth, SortingOrder(), &m_texture, v[0], v[2], v[3]);
}

} // namespace engine
