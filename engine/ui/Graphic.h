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
    // Whether it catches the pointer (and so blocks what lies behind it). A graphic says so itself, or
    // else it catches the pointer only when it is a control's own: its object takes pointer events, or
    // it is the target graphic of a control above it. So labels, icons and badges laid over a button
    // never swallow the tap meant for it; a backdrop that must stop taps to what lies below says so.
    bool RaycastTarget() const;
    void SetRaycastTarget(bool v) { m_raycastTarget = v ? Targeting::Always : Targeting::Never; }
    // Back to the default: a target exactly when it belongs to a control.
    void ResetRaycastTarget() { m_raycastTarget = Targeting::Control; }
    // Whether this graphic draws a control (the default rule above, whatever it was told).
    bool IsControlGraphic() const;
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
    enum class Targeting { Control, Always, Never };
    Targeting m_raycastTarget = Targeting::Control;
    bool m_dirty = true;
    float m_builtWidth = -1.0f, m_builtHeight = -1.0f;
    float m_builtPivotX = -1.0f, m_builtPivotY = -1.0f;
    std::vector<UiVertex> m_vertices;
};

} // namespace engine
