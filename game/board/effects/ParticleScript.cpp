#include "game/board/effects/ParticleScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zanto::Vantor {

void ParticleScript::OnInitialized(ReturnCallBack returnCallBack, engine::Transform* parent) {
    m_isInitialized = true;
    m_ReturnCallBack = std::move(returnCallBack);
    m_Parent = parent;
    m_mainParticleSystem = GetComponent<engine::ParticleSystem>();
}

void ParticleScript::UpdateColor(const std::shared_ptr<const engine::Material>& material) {
    if (material) {
        const engine::Color colour = material->GetColor();
        for (const auto& system : particleList)
            if (system) system->SetStartColor(colour);
        // Renderers only read a shared material; one that wants to change it asks for its own copy, so the
        // tile kind's material is never changed through an effect.
        const auto shared = std::const_pointer_cast<engine::Material>(material);
        for (const auto& system : particleWithMaterialList)
            if (system) system->SetSharedMaterial(shared);
        for (const auto& renderer : meshRendererList)
            if (renderer) renderer->SetSharedMaterial(shared);
    }
    if (m_mainParticleSystem) m_mainParticleSystem->Play(true);
}

void ParticleScript::ReturnToParent() {
    GetTransform().SetParent(m_Parent.Get());
}

void ParticleScript::DeactivateParticle() {
    GetGameObject().SetActive(false);
}

void ParticleScript::OnDisable() {
    // An effect switched off because its scene is going away is not worth keeping.
    if (!m_isInitialized || GetGameObject().IsDestroying() || !m_ReturnCallBack) return;
    if (GetTransform().Parent() != m_Parent.Get() || m_Parent == nullptr) return;
    m_ReturnCallBack(*this);
}

} // namespace Zanto::Vantor
