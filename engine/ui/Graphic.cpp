/*
 * Builds and caches a UI graphic's triangle list and works out whether it catches the pointer.
 * Colour changes and mesh modifiers only mark the list dirty; the rebuild waits for the next
 * Vertices() call, which fills the list through PopulateMesh and then hands it to the active
 * modifiers. The pointer answer is not cached: it is found anew from the components on the object
 * and its ancestors.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

Graphic::Graphic() {
    EventSystem::EnsureInstalled();
}

void Graphic::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& c) {
    if (c == m_color) return;
    m_color = c;
    m_dirty = true;
}

bool Graphic::RaycastTarget() const {
    switch (m_raycastTarget) {
    case Targeting::Always: return true;
    case Targeting::Never: return false;
    case Targeting::Control: break;
    }
    return IsControlGraphic();
}

bool Graphic::IsControlGraphic() const {
    for (const auto& c : GetGameObject().Components())
        if (c->IsAlive() && c->Enabled() && TakesPointerEvents(*c)) return true;
    // A nearer control that targets another graphic does not end the search; the walk goes on to
    // the root.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (const auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->IsAlive() && s->Enabled())
                if (s->TargetGraphic() == this) return true;
    return false;
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    if (!rt) rt = &GetGameObject().AddComponent<RectTransform>();
    return *rt;
}

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    // No break on a match: a later, higher canvas overwrites a nested one, so the outermost wins.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
    return found;
}

const std::vector<UiVertex>& Graphic::Vertices() {
    RectTransform& rt = GetRectTransform();
    const glm::vec2 size = rt.Size(), pivot = rt.Pivot();
    if (!m_dirty && !NeedsRebuild() && size.x == m_builtWidth && size.y == m_builtHeight &&
        pivot.x == m_builtPivotX && pivot.y == m_builtPivotY)
        return m_vertices;
    // Cleared before the build, so a SetVerticesDirty() made during it survives and the next call
    // rebuilds.
    m_dirty = false;
    m_builtWidth = size.x;
    m_builtHeight = size.y;
    m_builtPivotX = pivot.x;
    m_builtPivotY = pivot.y;
    m_vertices.clear();
    PopulateMesh(m_vertices);
    for (const auto& c : GetGameObject().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(c.get());
        if (modifier && modifier->IsActiveAndEnabled())
            World::Guarded("a mesh modifier", modifier, [&] { modifier->ModifyMesh(m_vertices); });
    }
    // Integer division drops an incomplete last triangle: 8 vertices become 6.
    m_vertices.resize(m_vertices.size() / 3 * 3);
    return m_vertices;
}

void Graphic::AddQuad(std::vector<UiVertex>& out, const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                      const UiVertex& br) {
    // Two triangles share the bl-tr diagonal, both wound the same way.
    out.push_back(bl);
    out.push_back(tl);
    out.push_back(tr);
    out.push_back(bl);
    out.push_back(tr);
    out.push_back(br);
}

void MeshModifier::SetGraphicDirty() {
    for (const auto& c : GetGameObject().Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->SetVerticesDirty();
}

} // namespace engine
