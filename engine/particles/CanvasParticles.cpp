/*
 * Turns the particles of the ParticleSystem on the same object into canvas quads. The system
 * simulates and CollectDrawn supplies position, size and colour; this class only converts them to
 * local units on each rebuild.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

const std::shared_ptr<Texture>& CanvasParticles::MainTexture() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::shared_ptr<Texture> none;
    const auto* system = GetGameObject().GetComponent<ParticleSystem>();
    return system ? system->GetTexture() : none;
}

void CanvasParticles::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void CanvasParticles::PopulateMesh(std::vector<UiVertex>& out) {
    const auto* system = GetGameObject().GetComponent<ParticleSystem>();
    if (!system || !system->IsActiveAndEnabled() || !system->GetSprite()) return;
    system->CollectDrawn(m_drawn);
    if (m_drawn.empty()) return;
    // The particles live in the canvas's world (window pixels); the canvas draws local units of this object.
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    const Sprite& sprite = *system->GetSprite();
    // uv and corner run round the quad in the same order, so both must change together. A particle
    // at (100, 50) with half size 8 starts at (92, 42), then (92, 58), (108, 58) and (108, 42).
    const glm::vec2 uv[4] = {sprite.Uv(0, 0), sprite.Uv(0, 1), sprite.Uv(1, 1), sprite.Uv(1, 0)};
    const glm::vec2 corner[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& p : m_drawn) {
        UiVertex v[4];
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 world = p.position + glm::vec3(corner[k] * p.halfSize, 0.0f);
            v[k] = UiVertex{glm::vec3(toLocal * glm::vec4(world, 1.0f)), p.color, uv[k]};
        }
        AddQuad(out, v[0], v[1], v[2], v[3]);
    }
}

} // namespace engine
