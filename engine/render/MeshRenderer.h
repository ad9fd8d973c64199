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
    // A new mesh drops the blend shapes of the old one.
    void SetMesh(std::shared_ptr<const Mesh> mesh) {
        m_mesh = std::move(mesh);
        m_baseMesh = m_mesh;
        m_blendShapes.clear();
    }

    // Blend shapes: target meshes with the mesh's own vertex count and triangles. Each weight (0 none, 1
    // all the way) moves the drawn vertices that far toward its target; the weights add up. Returns the new
    // shape's index, or -1 when the target does not fit the mesh.
    int AddBlendShape(std::shared_ptr<const Mesh> target);
    int BlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    // 0 for an index with no shape.
    float GetBlendShapeWeight(int index) const;
    // Ignored for an index with no shape.
    void SetBlendShapeWeight(int index, float weight);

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
    struct BlendShape {
        std::shared_ptr<const Mesh> target;
        float weight = 0.0f;
    };
    void RebuildMorph();

    std::shared_ptr<const Mesh> m_mesh;
    std::shared_ptr<const Mesh> m_baseMesh; // the mesh before blend shapes
    std::vector<BlendShape> m_blendShapes;
    std::vector<SDL_FPoint> m_screen; // scratch: vertices on screen (top-left origin)
    std::vector<float> m_depth;
    bool m_topCovered = false, m_bottomCovered = false;
};

} // namespace engine
