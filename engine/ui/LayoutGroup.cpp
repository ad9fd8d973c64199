/*
 * Lines up a group's children in a row or column by writing their anchors, size and position. A
 * rebuild syncs the ancestors from the root down, then walks the subtree parents first, so a
 * nested group reads the size its parent has just given it. Arrange works on a main axis (0 for x,
 * 1 for y) and a cross axis, which lets one set of steps serve both directions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Where in the free space the block sits, 0 (left / top) to 1 (right / bottom).
float AlignX(TextAnchor a) {
    // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2, so 1.0
    // (right), and in AlignY row 1, so 0.5 (middle).
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignY(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// An inactive object ends the walk for its whole subtree; one without a RectTransform is skipped,
// but its children are still visited.
void LayoutSubtree(Transform& t) {
    GameObject& o = t.GetGameObject();
    if (!o.ActiveInHierarchy()) return;
    if (auto* rt = o.GetComponent<RectTransform>()) {
        rt->Sync();
        for (const auto& c : o.Components())
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->IsActiveAndEnabled()) g->Arrange();
    }
    for (Transform* child : t.Children())
        LayoutSubtree(*child);
}
} // namespace

void LayoutGroup::Arrange() {
    auto* self = GetGameObject().GetComponent<RectTransform>();
    if (!self) return;
    const UiRect rect = self->Rect();
    std::vector<RectTransform*>& children = m_children;
    children.clear();
    for (Transform* t : GetTransform().Children()) {
        GameObject& c = t->GetGameObject();
        if (!c.ActiveSelf()) continue;
        auto* rt = c.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* le = c.GetComponent<LayoutElement>(); le && le->IsActiveAndEnabled() && le->ignoreLayout)
            continue;
        children.push_back(rt);
    }
    // Reversed before the sizes are worked out, since sizes[i] must belong to children[i].
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // Also keeps n from being zero in the divisions below.
    if (children.empty()) return;

    const int axis = m_vertical ? 1 : 0;
    const glm::vec2 inner{rect.width - padding.left - padding.right,
                          rect.height - padding.top - padding.bottom};
    const bool controlMain = m_vertical ? childControlHeight : childControlWidth;
    const bool controlCross = m_vertical ? childControlWidth : childControlHeight;
    const bool expandMain = m_vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = m_vertical ? childForceExpandWidth : childForceExpandHeight;
    const float n = static_cast<float>(children.size());
    const float gaps = spacing * (n - 1.0f);

    std::vector<glm::vec2>& sizes = m_sizes;
    sizes.clear();
    for (RectTransform* c : children) {
        glm::vec2 s = c->Size();
        // An inner width of 320 with three children and a spacing of 10 gives (320 - 20) / 3 = 100
        // each. Control without expand keeps the child's present size, and gaps wider than the
        // group give 0, not a negative size.
        if (controlMain) s[axis] = expandMain ? std::max(0.0f, (inner[axis] - gaps) / n) : s[axis];
        if (controlCross && expandCross) s[1 - axis] = inner[1 - axis];
        sizes.push_back(s);
    }
    float total = gaps;
    for (const auto& s : sizes)
        total += s[axis];
    const float free = inner[axis] - total;
    // Spread without control: each child gets an equal share of the free space around it.
    const float share = (expandMain && !controlMain && free > 0.0f) ? free / n : 0.0f;
    const float alignMain = m_vertical ? AlignY(childAlignment) : AlignX(childAlignment);
    const float alignCross = m_vertical ? AlignX(childAlignment) : AlignY(childAlignment);
    // When the space is shared out the first slot starts at the padding, and the alignment works
    // inside each slot instead.
    float pos =
        (m_vertical ? padding.top : padding.left) + (share > 0.0f ? 0.0f : std::max(0.0f, free) * alignMain);
    // Children too long for the group overhang by the alignment: 40 too many, centred, starts 20
    // before the padding.
    if (free < 0.0f && share == 0.0f) pos = (m_vertical ? padding.top : padding.left) + free * alignMain;

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        const glm::vec2 s = sizes[i];
        const float slot = s[axis] + share;
        const float mainStart = pos + (slot - s[axis]) * alignMain;
        // May be negative too, so a child too big across the group overhangs in the same way.
        const float crossFree = inner[1 - axis] - s[1 - axis];
        const float crossStart = (m_vertical ? padding.left : padding.top) + crossFree * alignCross;
        // Offsets from the parent's top left: x to the right, y downwards.
        const float left = m_vertical ? crossStart : mainStart;
        const float top = m_vertical ? mainStart : crossStart;
        c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        c->SetSizeDelta(s);
        const glm::vec2 pivot = c->Pivot();
        // The position is that of the pivot, with y upwards, hence the minus sign. Left 10, top
        // 20, size 100 by 40 and a centred pivot give (60, -40).
        c->SetAnchoredPosition({left + pivot.x * s.x, -(top + (1.0f - pivot.y) * s.y)});
        pos += slot + spacing;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Parents first, so this rectangle has its final size.
    std::vector<RectTransform*> chain;
    for (Transform* t = rect.GetTransform().Parent(); t; t = t->Parent())
        if (auto* rt = t->GetGameObject().GetComponent<RectTransform>()) chain.push_back(rt);
    // The chain was gathered from the nearest parent outwards, so it is walked backwards to sync
    // the root first. Groups on these ancestors are not arranged, only those from `rect` down.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Sync();
    LayoutSubtree(rect.GetTransform());
}

} // namespace engine
