#pragma once
// A soft drop shadow for a UI graphic: `iterations` copies of its triangles, each shifted a further step
// along shadowDistance (and spread), coloured with shadowColor and fading along shadowCurve, drawn under
// the graphic itself.

#include "engine/render/Color.h"
#include "engine/ui/MeshModifier.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto {

class DropShadow : public engine::MeshModifier {
public:
    // A point of the opacity curve over the layer fraction 0..1; linear between points, flat outside.
    struct CurvePoint {
        float time;
        float value;
    };

    engine::Color effectColor() const { return shadowColor; }
    void effectColor(const engine::Color& c);
    glm::vec2 ShadowDistance() const { return shadowDistance; }
    void ShadowDistance(const glm::vec2& d);
    bool UseGraphicOpacity() const { return useGraphicOpacity; }
    void UseGraphicOpacity(bool use);
    int Iterations() const { return iterations; }
    void Iterations(int count);
    glm::vec2 ShadowSpread() const { return shadowSpread; }
    void ShadowSpread(const glm::vec2& spread);
    const std::vector<CurvePoint>& ShadowCurve() const { return shadowCurve; }
    void ShadowCurve(std::vector<CurvePoint> curve);

    float EvaluateCurve(float time) const;

    void ModifyMesh(std::vector<engine::UiVertex>& vertices) override;

private:
    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.15f};
    glm::vec2 shadowDistance{0.0f, -15.0f};
    bool useGraphicOpacity = true;
    std::vector<CurvePoint> shadowCurve{{0.0f, 1.0f}, {1.0f, 0.1f}};
    int iterations = 5;
    glm::vec2 shadowSpread{0.0f, 0.0f};
};

} // namespace Zanto
