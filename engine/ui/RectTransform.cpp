/*
 * Works out a UI rectangle from its parent's rectangle, the anchors, the pivot and the size delta.
 * The final size is not stored, so a size query walks up the parent rectangles again. The place is
 * held by the Transform's local position, and m_reference remembers the anchor point it was last
 * measured from. Reading or writing the anchored position syncs that point first, so a changed
 * parent rectangle is taken in.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

// Looks at the direct parent only, so an object without a RectTransform in between ends the chain.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() {
    RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

UiRect RectTransform::Rect() {
    const glm::vec2 s = Size();
    return UiRect{-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

// The pivot picks the point between the two anchors. With a parent from x = -100 to 100, anchors 0
// and 1 and pivot 0.25, the reference is -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::AnchorReference() {
    RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const UiRect pr = parent->Rect();
    const glm::vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return pr.Min() + pr.Size() * anchor;
}

void RectTransform::Sync() {
    const void* parent = GetTransform().Parent();
    const glm::vec2 reference = AnchorReference();
    // On the first sync or under a new parent the local position stays and only the reference is
    // taken anew. Otherwise the move of the reference is added: from -100 to -150 it takes local x
    // from -90 to -140, and the anchored 10 holds.
    if (m_synced && parent == m_syncedParent && reference != m_reference) {
        // The parent changed size: keep the anchored position.
        glm::vec3 p = GetTransform().LocalPosition();
        p.x += reference.x - m_reference.x;
        p.y += reference.y - m_reference.y;
        GetTransform().SetLocalPosition(p);
    }
    m_reference = reference;
    m_syncedParent = parent;
    m_synced = true;
}

glm::vec2 RectTransform::AnchoredPosition() {
    Sync();
    const glm::vec3 p = GetTransform().LocalPosition();
    return glm::vec2(p.x, p.y) - m_reference;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    Sync();
    glm::vec3 p = GetTransform().LocalPosition();
    p.x = m_reference.x + v.x;
    p.y = m_reference.y + v.y;
    GetTransform().SetLocalPosition(p);
}

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    SetAnchors(v, m_anchorMax);
}
void RectTransform::SetAnchorMax(const glm::vec2& v) {
    SetAnchors(m_anchorMin, v);
}

// The local position moves by as much as the reference does: if that goes from 0 to -100, an
// anchored x of 10 turns local 10 into -90.
void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    const glm::vec2 ap = AnchoredPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    m_reference = AnchorReference();
    SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(const glm::vec2& v) {
    const glm::vec2 ap = AnchoredPosition();
    m_pivot = v;
    m_reference = AnchorReference();
    SetAnchoredPosition(ap);
}

void RectTransform::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetPivot({0.5f, 0.5f});
    m_sizeDelta = glm::vec2(0.0f);
    SetAnchoredPosition(glm::vec2(0.0f));
}

// The inverse of Size: for 220 under a parent of 400 with anchors half the parent apart, the size
// delta becomes 20.
void RectTransform::SetSize(const glm::vec2& size) {
    RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    m_sizeDelta = size - parentSize * (m_anchorMax - m_anchorMin);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    const UiRect r = Rect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& world) {
    const auto c = GetWorldCorners();
    const glm::vec2 e1(c[2] - c[0]), e2(c[3] - c[1]);
    // With all corners on one point every cross product below would be zero, and any point would
    // pass.
    if (std::abs(e1.x * e2.y - e1.y * e2.x) < 1e-9f) return false; // no area (or seen edge-on)
    // Inside a convex quad: on the same side of all four edges.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a(c[i]), b(c[(i + 1) % 4]);
        const float cross = (b.x - a.x) * (world.y - a.y) - (b.y - a.y) * (world.x - a.x);
        if (cross > 0) ++positive;
        if (cross < 0) ++negative;
    }
    // Either sign will do, since a mirrored rectangle winds the other way. A zero counts for
    // neither side, so points on an edge are inside.
    return positive == 0 || negative == 0;
}

} // namespace engine
