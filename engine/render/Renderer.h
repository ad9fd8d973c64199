#pragma once
// Base of everything drawn in the world: a material list (one slot per sub-mesh) and a sorting order.
// Renderers share their materials until one asks for its own copies through GetMaterial/Materials.

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class RenderQueue;

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> SharedMaterial() const {
        return m_materials.empty() ? nullptr : m_materials[0];
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first material (made on first use).
    Material& GetMaterial();
    // This renderer's own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& Materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        SetSharedMaterials(std::move(materials));
    }
    // The material of sub-mesh `slot`: the last one when there are fewer slots; none when there are none.
    const Material* MaterialForSlot(int slot) const {
        if (m_materials.empty()) return nullptr;
        const size_t last = m_materials.size() - 1;
        return m_materials[slot <= 0 ? 0 : std::min(static_cast<size_t>(slot), last)].get();
    }

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Adds this frame's triangles as seen by `camera`.
    virtual void Emit(const Camera& camera, RenderQueue& queue) = 0;
    // This renderer as a mesh renderer, if it is one (asked every frame: cheaper than a dynamic_cast).
    virtual MeshRenderer* AsMeshRenderer() { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_owned; // per slot: already this renderer's own copy
    int m_sortingOrder = 0;
    bool m_registered = false;
};

} // namespace engine
