#pragma once
// Sits on every pooled board effect. It recolours the effect after the tile kind it belongs to and plays it,
// and hands the effect back to its pool when the effect is switched off at home (under the parent it was
// handed out for).
//
//   ParticleScript* fx = VfxFactory::Instance->GetParticleSystem(VfxFactory::CommonBlast);
//   if (fx) {
//       fx->GetTransform().SetPosition(tilePosition);
//       fx->UpdateColor(tileType->pieceMaterial);
//   }

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zanto::Vantor {

class ParticleScript : public engine::Behaviour {
public:
    using ReturnCallBack = std::function<void(ParticleScript&)>;

    // Set in the template.
    // Systems whose start colour takes the tile kind's colour.
    std::vector<engine::Ref<engine::ParticleSystem>> particleList;
    // Systems drawn with the tile kind's material itself.
    std::vector<engine::Ref<engine::ParticleSystem>> particleWithMaterialList;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRendererList;

    // Marks the effect ready for pooling: `returnCallBack` runs whenever it is switched off while still
    // under `parent`, its home.
    void OnInitialized(ReturnCallBack returnCallBack, engine::Transform* parent);
    // Recolours the effect with `material` (the tile kind's), when given, and plays it with its children.
    void UpdateColor(const std::shared_ptr<const engine::Material>& material);
    void ReturnToParent();
    void DeactivateParticle();

    engine::Transform* HomeParent() const { return m_Parent.Get(); }
    engine::ParticleSystem* MainParticleSystem() const { return m_mainParticleSystem.Get(); }

    void OnDisable() override;

private:
    ReturnCallBack m_ReturnCallBack;
    engine::Ref<engine::Transform> m_Parent;
    engine::Ref<engine::ParticleSystem> m_mainParticleSystem;
    bool m_isInitialized = false;
};

} // namespace Zanto::Vantor
