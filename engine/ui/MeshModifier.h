#pragma once
// A component that rewrites the triangle vertex list of the UI graphic on its object whenever that graphic's
// mesh is rebuilt (drop shadows, outlines, gradients). Modifiers run in component order.

#include "engine/core/Component.h"
#include "engine/ui/UiVertex.h"

#include <vector>

namespace engine {

class MeshModifier : public Behaviour {
public:
    // `vertices` holds whole triangles (three vertices each); the result must too.
    virtual void ModifyMesh(std::vector<UiVertex>& vertices) = 0;

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }

protected:
    // Asks the graphic on this object to rebuild (call after changing a setting).
    void SetGraphicDirty();
};

} // namespace engine
