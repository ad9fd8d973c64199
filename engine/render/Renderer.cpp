/*
 * Keeps a renderer's material slots and its registration with the RenderSystem. m_owned runs in
 * step with m_materials and marks the slots that already hold a private copy: the shared setters
 * clear a mark, while GetMaterial and Materials clone a shared slot on first use and set it. The
 * two vectors must keep the same length, because they are indexed together.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace engine {

Renderer::Renderer() {
    RenderSystem::EnsureInstalled();
}

// Unregisters whatever m_registered says, so the call can come for a renderer that was never
// enabled or is already disabled.
Renderer::~Renderer() {
    RenderSystem::Unregister(this);
}

void Renderer::OnEnable() {
    // The flag keeps a repeated OnEnable from registering twice.
    if (!m_registered) RenderSystem::Register(this);
    m_registered = true;
}

void Renderer::OnDisable() {
    RenderSystem::Unregister(this);
    m_registered = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_owned.assign(m_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_owned.push_back(false);
    } else {
        m_materials[0] = std::move(material);
        m_owned[0] = false;
    }
}

Material& Renderer::GetMaterial() {
    if (m_materials.empty()) {
        m_materials.push_back(Material::Create("Default"));
        m_owned.push_back(true);
    }
    if (!m_owned[0]) {
        // Cloning keeps later edits away from other users of the shared material. An empty slot
        // gets a default one instead, so the reference returned is to a real object.
        m_materials[0] = m_materials[0] ? m_materials[0]->Clone() : Material::Create("Default");
        m_materials[0]->SetName(m_materials[0]->Name() + " (Instance)");
        m_owned[0] = true;
    }
    return *m_materials[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    for (size_t i = 0; i < m_materials.size(); ++i) {
        if (m_owned[i]) continue;
        m_materials[i] = m_materials[i] ? m_materials[i]->Clone() : Material::Create("Default");
        m_materials[i]->SetName(m_materials[i]->Name() + " (Instance)");
        m_owned[i] = true;
    }
    return m_materials;
}

} // namespace engine
