#pragma once
// Draws the particles of the ParticleSystem on its object as part of a screen-space canvas, so effects that
// fly over the UI (goal and energy flights) sit in the canvas's order: over the panels before them, under a
// window opened later. A particle system adds it to its object by itself the first time it finds itself
// under such a canvas; it catches no pointer.

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

class CanvasParticles : public Graphic {
public:
    const std::shared_ptr<Texture>& MainTexture() const override;
    void Awake() override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out) override;
    // Particles move every frame.
    bool NeedsRebuild() override { return true; }

private:
    std::vector<ParticleSystem::DrawnParticle> m_drawn;
};

} // namespace engine
