/*
 * Builds a shadow by putting tinted copies of a graphic's vertices ahead of the originals. The
 * setters store a value and mark the graphic dirty, so that the mesh is built again with it.
 * ModifyMesh then takes each layer's fraction, asks EvaluateCurve for its opacity, and offsets and
 * scales the positions by the same fraction.
 */
#include "game/framework/ui/effects/DropShadow.h"

#include <algorithm>
#include <cmath>

namespace Zanto {

void DropShadow::effectColor(const engine::Color& c) {
    shadowColor = c;
    SetGraphicDirty();
}
void DropShadow::ShadowDistance(const glm::vec2& d) {
    shadowDistance = d;
    SetGraphicDirty();
}
void DropShadow::UseGraphicOpacity(bool use) {
    useGraphicOpacity = use;
    SetGraphicDirty();
}
void DropShadow::Iterations(int count) {
    iterations = count;
    SetGraphicDirty();
}
void DropShadow::ShadowSpread(const glm::vec2& spread) {
    shadowSpread = spread;
    SetGraphicDirty();
}
void DropShadow::ShadowCurve(std::vector<CurvePoint> curve) {
    // EvaluateCurve relies on ascending times. The stable sort keeps points of equal time in the
    // given order, which makes a step in the curve.
    std::stable_sort(curve.begin(), curve.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.time < b.time; });
    shadowCurve = std::move(curve);
    SetGraphicDirty();
}

// An empty curve means full opacity. With the default points (0, 1) and (1, 0.1), time 0.6 gives 1
// - 0.9 * 0.6 = 0.46.
float DropShadow::EvaluateCurve(float time) const {
    if (shadowCurve.empty()) return 1.0f;
    if (time <= shadowCurve.front().time) return shadowCurve.front().value;
    if (time >= shadowCurve.back().time) return shadowCurve.back().value;
    for (size_t i = 1; i < shadowCurve.size(); ++i) {
        const CurvePoint& a = shadowCurve[i - 1];
        const CurvePoint& b = shadowCurve[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    }
    return shadowCurve.back().value;
}

void DropShadow::ModifyMesh(std::vector<engine::UiVertex>& vertices) {
    // With no layers the mesh stays as it came.
    if (iterations <= 0) return;
    const std::vector<engine::UiVertex> source = vertices;
    const int shadowAlpha = shadowColor.A8();
    std::vector<engine::UiVertex> out;
    out.reserve(source.size() * (static_cast<size_t>(iterations) + 1));
    for (int i = 1; i <= iterations; ++i) {
        // Runs from 1/iterations up to 1, never 0: five iterations give 0.2, 0.4, 0.6, 0.8 and 1.
        const float a = static_cast<float>(i) / static_cast<float>(iterations);
        // A curve above 1 or below 0 would wrap in 8 bits (a bright shadow turning faint, or the reverse);
        // it is held to the byte's range instead.
        const float scaled = std::trunc(EvaluateCurve(a) * static_cast<float>(shadowAlpha));
        const int curveAlpha = std::isfinite(scaled) ? static_cast<int>(std::clamp(scaled, 0.0f, 255.0f)) : 0;
        for (const engine::UiVertex& v : source) {
            engine::UiVertex layer = v;
            // Spread is a percentage scaling about the local origin: 10 at a = 1 multiplies the
            // coordinate by 1.1. A distance of -15 at a = 0.2 shifts by -3.
            layer.position.x = shadowDistance.x * a + v.position.x * (1.0f + shadowSpread.x * a * 0.01f);
            layer.position.y = shadowDistance.y * a + v.position.y * (1.0f + shadowSpread.y * a * 0.01f);
            // Integer product of two byte alphas: 128 * 100 / 255 gives 50, so a faded graphic
            // casts a fainter shadow.
            const int alpha = useGraphicOpacity ? v.color.A8() * curveAlpha / 255 : curveAlpha;
            layer.color = engine::Color::FromBytes(shadowColor.R8(), shadowColor.G8(), shadowColor.B8(),
                                                   static_cast<uint8_t>(alpha));
            out.push_back(layer);
        }
    }
    // The originals go last because later triangles are drawn over earlier ones.
    out.insert(out.end(), source.begin(), source.end());
    vertices = std::move(out);
}

} // namespace Zanto
