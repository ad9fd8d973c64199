#pragma once
// Base of every drawn UI element (Image, Label): a colour, a texture and a triangle list in local units,
// rebuilt when something it depends on changes and then passed through the object's mesh modifiers.

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiVertex.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic();

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& c);
    // Catches the pointer (and so blocks what lies behind it).
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }
    // A tint laid over the colour when drawing (button press looks use it); white by default.
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& c) { m_tint = c; }

    RectTransform& GetRectTransform() const;
    // The root canvas this graphic draws on; none when it is not under one.
    Canvas* GetCanvas() const;

    void SetVerticesDirty() { m_dirty = true; }
    // The finished triangle list (after mesh modifiers), rebuilt first when needed.
    const std::vector<UiVertex>& Vertices();
    virtual const std::shared_ptr<Texture>& MainTexture() const = 0;

    // Every graphic has a rectangle; made here so drawing never has to add one.
    void Awake() override;
    void OnEnable() override { m_dirty = true; }

protected:
    // Fills `out` with whole triangles in local units, with this graphic's colour.
    virtual void PopulateMesh(std::vector<UiVertex>& out) = 0;
    // Whether the mesh needs a rebuild for reasons the graphic tracks itself (text layout, pixel scale).
    virtual bool NeedsRebuild() { return false; }

    static void AddQuad(std::vector<UiVertex>& out, const UiVertex& bl, const UiVertex& tl,
                        const UiVertex& tr, const UiVertex& br);

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
    bool m_dirty = true;
    float m_builtWidth = -1.0f, m_builtHeight = -1.0f;
    float m_builtPivotX = -1.0f, m_builtPivotY = -1.0f;
    std::vector<UiVertex> m_vertices;
};

} // namespace engine
