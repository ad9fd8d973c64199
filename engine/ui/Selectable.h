#pragma once
// Base of UI controls that react to the pointer (Button, InputField): an interactable flag, a target
// graphic and a colour-tint look for normal, pressed and disabled.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return m_target.Get(); }
    void SetTargetGraphic(Graphic* g);
    ColorBlock colors;

    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void Awake() override;
    void OnEnable() override { UpdateLook(); }
    void OnDisable() override;
    void LateUpdate() override { UpdateLook(); }

protected:
    void UpdateLook();

private:
    bool m_interactable = true;
    bool m_pressed = false;
    Ref<Graphic> m_target;
};

} // namespace engine
