#pragma once
// Recolours a group of particle effects at once, and can show one of several variants picked at random.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

class ParticleColorAdapter : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ps;
    std::vector<engine::Ref<engine::Renderer>> psRenderers;
    bool random = false;
    std::vector<engine::Ref<engine::GameObject>> randomObjs;

    void ChangeColor(const engine::Color& color, const std::shared_ptr<engine::Material>& mat);
};
