/*
 * Lays out a UI tree, turns its graphics into screen triangles and finds the graphics under a
 * point. UpdateLayout fits an overlay root to the window first, since Draw and Raycast both work
 * from the transforms it leaves. Those two walk the tree in the same parent-first order and carry
 * the group state down by value, so what is drawn later is also later in the hits. Enabled
 * canvases are kept in one shared list, which holds plain pointers and owns nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A function-local static is built on first use, so it is ready whenever the first canvas is
// enabled.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
};

// Folds an object's groups into the inherited state. A group that ignores its parents resets the
// state first: under a parent at 0.5, a group at 0.8 gives 0.4, or 0.8 when it ignores parents.
GroupState Apply(const GameObject& o, GroupState in) {
    for (const auto& c : o.Components()) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->IsAlive() || !g->Enabled()) continue;
        if (g->IgnoreParentGroups()) in = GroupState{};
        in.alpha *= g->Alpha();
        in.blocks = in.blocks && g->BlocksRaycasts();
    }
    return in;
}

// Goes parent first: a layout group has to place its children before the recursion syncs them. An
// inactive object ends the walk for its whole subtree.
void LayoutTree(Transform& t) {
    GameObject& o = t.GetGameObject();
    if (!o.ActiveInHierarchy()) return;
    if (auto* rt = o.GetComponent<RectTransform>()) {
        rt->Sync();
        for (const auto& c : o.Components())
            if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->IsActiveAndEnabled())
                group->Arrange();
    }
    for (Transform* child : t.Children())
        LayoutTree(*child);
}

} // namespace

Canvas::Canvas() {
    EventSystem::EnsureInstalled();
}

// Leaves no dangling pointer in the list, even if OnDisable did not run.
Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    EventSystem::EnsureInstalled();
    // The flag keeps a repeated enable from listing the canvas twice.
    if (!m_registered) Registry().push_back(this);
    m_registered = true;
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    m_registered = false;
}

// Adds the rect transform on demand, so the reference holds even before Awake has run.
RectTransform& Canvas::GetRectTransform() const {
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    if (!rt) rt = &GetGameObject().AddComponent<RectTransform>();
    return *rt;
}

// Blends the two ratios in log space, so doubling one and halving the other cancel out. A 2160x960
// window against 1080x1920 has ratios 2 and 0.5: a match of 0.5 gives 1, where a plain average
// would give 1.25.
float Canvas::ScaleFactor() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float logW = std::log2(w / m_reference.x), logH = std::log2(h / m_reference.y);
    return std::exp2(logW + (logH - logW) * m_match);
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_camera = camera;
}

Camera* Canvas::WorldCamera() const {
    if (Camera* c = m_camera.Get()) return c;
    return Camera::Main();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    if (m_mode == RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
    Camera* cam = WorldCamera();
    if (!cam) return {world.x, world.y};
    const glm::vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// For an overlay root this overwrites position, rotation, scale, anchors, pivot and size on each
// call, so values set elsewhere do not last. Nested and world-space canvases keep their own
// placement.
void Canvas::UpdateLayout() {
    RectTransform& rt = GetRectTransform();
    if (m_mode == RenderMode::ScreenSpaceOverlay && IsRootCanvas()) {
        const float s = ScaleFactor();
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        Transform& t = GetTransform();
        t.SetLocalPosition({w * 0.5f, h * 0.5f, 0.0f});
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale({s, s, 1.0f});
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.5f, 0.5f});
        // Dividing by the scale makes the scaled rect cover the window: at 540x960 the factor is
        // 0.5, the size 1080x1920.
        rt.SetSizeDelta({w / s, h / s});
    }
    LayoutTree(GetTransform());
}

void Canvas::Draw(DrawList& out) {
    const float screenH = static_cast<float>(Screen::Height());
    auto visit = [&](auto& self, Transform& t, GroupState group) -> void {
        GameObject& o = t.GetGameObject();
        if (!o.ActiveInHierarchy()) return;
        group = Apply(o, group);
        // Zero alpha skips this object's graphics but not its children, as a group below may
        // ignore its parents and be visible again.
        if (group.alpha > 0.0f) {
            for (const auto& c : o.Components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->IsActiveAndEnabled()) continue;
                const auto& verts = g->Vertices();
                if (verts.empty()) continue;
                const glm::mat4 m = t.LocalToWorldMatrix();
                const Color tint = g->Tint();
                const auto& texture = g->MainTexture();
                // Three vertices make a triangle; an incomplete set at the end is dropped.
                for (size_t i = 0; i + 2 < verts.size(); i += 3) {
                    SDL_Vertex v[3];
                    for (int k = 0; k < 3; ++k) {
                        const UiVertex& u = verts[i + k];
                        const glm::vec2 s = WorldToScreen(glm::vec3(m * glm::vec4(u.position, 1.0f)));
                        Color col = u.color * tint;
                        col.a *= group.alpha;
                        // Flips y, because canvas points count up from the bottom and the vertices
                        // count down from the top.
                        v[k] = MakeVertex(s.x, screenH - s.y, col, u.uv.x, u.uv.y);
                    }
                    out.AddTriangle(texture, v[0], v[1], v[2]);
                }
            }
        }
        for (Transform* child : t.Children())
            self(self, *child, group);
    };
    visit(visit, GetTransform(), GroupState{});
}

// Group alpha plays no part here, so a fully faded graphic can still be hit.
void Canvas::Raycast(const glm::vec2& screen, std::vector<RaycastResult>& out) {
    int depth = 0;
    auto visit = [&](auto& self, Transform& t, GroupState group) -> void {
        GameObject& o = t.GetGameObject();
        if (!o.ActiveInHierarchy()) return;
        group = Apply(o, group);
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            // Counted before the filters, so depth is the graphic's place among all active ones,
            // not among the hits.
            ++depth;
            if (!g->RaycastTarget() || !group.blocks) continue;
            auto* rt = o.GetComponent<RectTransform>();
            if (!rt) continue;
            bool inside;
            if (m_mode == RenderMode::ScreenSpaceOverlay) {
                inside = rt->ContainsWorldPoint(screen);
            } else {
                // The projected rect may be skewed, so the point is tested against its four edges.
                const auto corners = rt->GetWorldCorners();
                glm::vec2 s[4];
                for (int i = 0; i < 4; ++i)
                    s[i] = WorldToScreen(corners[i]);
                int pos = 0, neg = 0;
                for (int i = 0; i < 4; ++i) {
                    const glm::vec2 a = s[i], b = s[(i + 1) % 4];
                    const float cross = (b.x - a.x) * (screen.y - a.y) - (b.y - a.y) * (screen.x - a.x);
                    if (cross > 0) ++pos;
                    if (cross < 0) ++neg;
                }
                // Inside means no two edges disagree on the side, whichever way the corners wind.
                // For a square from (0,0) to (10,10), (5,5) gives four crosses of 50, while (15,5)
                // mixes signs. A zero, on an edge line, is neutral; all zeros, as when the corners
                // coincide, is a miss.
                inside = (pos == 0 || neg == 0) && (pos + neg) > 0;
            }
            if (inside) out.push_back(RaycastResult{&o, g, this, m_sortingOrder, depth});
        }
        for (Transform* child : t.Children())
            self(self, *child, group);
    };
    visit(visit, GetTransform(), GroupState{});
}

} // namespace engine
