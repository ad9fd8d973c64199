#pragma once
// The rectangle of a UI element, relative to its parent's rectangle. Kept beside the object's Transform:
// the Transform's local position is the pivot's place in the parent (so tweens and code may move either),
// and the anchored position is that place measured from the anchor reference point.
//
// Units are canvas units: on a screen-space canvas, reference pixels of the 1080x1920 layout.

#include "engine/core/Component.h"

#include <array>
#include <glm/glm.hpp>

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the bottom-left corner
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return m_anchorMin; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    glm::vec2 Pivot() const { return m_pivot; }
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    glm::vec2 AnchoredPosition();
    // Setting anchors or the pivot keeps the anchored position.
    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v) { m_sizeDelta = v; }
    void SetAnchoredPosition(const glm::vec2& v);
    // Fills the parent (anchors 0..1, no size delta, centred).
    void Stretch();
    // Size along an axis with anchors together (sets the size delta).
    void SetSize(const glm::vec2& size);

    // The rectangle in local units around the pivot.
    UiRect Rect();
    glm::vec2 Size();
    // World corners: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners();
    // Whether a world point (on a screen-space canvas: a screen pixel) lies in the rectangle.
    bool ContainsWorldPoint(const glm::vec2& world);

    RectTransform* ParentRect() const;
    // Brings the local position in line with a changed parent rectangle (the layout pass calls this).
    void Sync();

    void Awake() override { Sync(); }

private:
    glm::vec2 AnchorReference();

    glm::vec2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    glm::vec2 m_reference{0.0f}; // the anchor reference point at the last sync
    const void* m_syncedParent = nullptr;
    bool m_synced = false;
};

} // namespace engine
