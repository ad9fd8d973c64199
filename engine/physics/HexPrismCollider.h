#pragma once
// A hexagonal prism standing on the board plane: its axis is the local y axis, `height` tall, centred on
// `center`. `radius` is the distance from the axis to a corner.
//
// Pointy-top (the default) matches the board's layout of offset rows: a corner points along local +z (up
// the board), so neighbours in a row touch flat sides along x. Flat-top turns the hexagon by 30 degrees:
// a corner points along +x.

#include "engine/physics/HullCollider.h"

namespace engine {

enum class HexOrientation { PointyTop, FlatTop };

class HexPrismCollider : public HullCollider {
public:
    HexPrismCollider() = default;
    HexPrismCollider(float radius, float height, HexOrientation orientation = HexOrientation::PointyTop)
        : m_radius(std::abs(radius)), m_height(std::abs(height)), m_orientation(orientation) {}

    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = std::abs(radius); }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = std::abs(height); }
    HexOrientation Orientation() const { return m_orientation; }
    void SetOrientation(HexOrientation orientation) { m_orientation = orientation; }

protected:
    LocalShape Shape() const override;

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
    float m_height = 0.2f;
    HexOrientation m_orientation = HexOrientation::PointyTop;
};

} // namespace engine
