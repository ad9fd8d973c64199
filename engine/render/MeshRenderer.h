#pragma once
// Draws a mesh with flat shading from the scene's one directional light. Sub-mesh i takes material slot i
// (the last slot when there are fewer).

#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_mesh = std::move(mesh); }

    void Emit(const Camera& camera, RenderQueue& queue) override;
    MeshRenderer* AsMeshRenderer() override { return this; }

    // Set by the render system each frame: this prism's top (or bottom) cap lies flush against another
    // solid prism, inside the stack, and is left out.
    void SetCoveredCaps(bool top, bool bottom) {
        m_topCovered = top;
        m_bottomCovered = bottom;
    }
    bool TopCovered() const { return m_topCovered; }
    bool BottomCovered() const { return m_bottomCovered; }
    // Every sub-mesh is drawn fully opaque, so the mesh hides what is behind it.
    bool IsSolid() const;
    // The nearest hit of `ray` on the mesh as placed in the world; false when it misses.
    bool Raycast(const Ray& ray, float& distance) const;

private:
    std::shared_ptr<const Mesh> m_mesh;
    std::vector<SDL_FPoint> m_screen; // scratch: vertices on screen (top-left origin)
    std::vector<float> m_depth;
    bool m_topCovered = false, m_bottomCovered = false;
};

} // namespace engine
