/*
 * Pushes one colour and one material to whole lists of effects, then optionally leaves a single
 * variant object active. References that have gone are skipped.
 */
#include "game/mechanics/helpers/ParticleColorAdapter.h"

#include "engine/random/Random.h"

void ParticleColorAdapter::ChangeColor(const engine::Color& color,
                                       const std::shared_ptr<engine::Material>& mat) {
    for (const auto& system : ps)
        if (engine::ParticleSystem* p = system.Get()) p->SetStartColor(color);
    for (const auto& renderer : psRenderers)
        if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterial(mat);
    // Comes after the recolouring, so a group without variants still gets its colour and material.
    if (!random || randomObjs.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(randomObjs.size()));
    for (int i = 0; i < static_cast<int>(randomObjs.size()); ++i)
        if (engine::GameObject* object = randomObjs[i].Get()) object->SetActive(i == chosen);
}
