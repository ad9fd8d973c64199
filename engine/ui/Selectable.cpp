/*
 * Turns the interactable state and the pointer's press into a tint on the target graphic. The tint
 * is worked out afresh in every LateUpdate, so a change in a canvas group shows without any notice
 * to the control.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A target set before Awake is kept.
void Selectable::Awake() {
    if (!m_target) m_target = GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    m_target = g;
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Otherwise a press held now would show again once the control is switched back on.
    if (!interactable) m_pressed = false;
    UpdateLook();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    UpdateLook();
}

// No interactable check here: a press must end even if the control was disabled meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    UpdateLook();
}

void Selectable::OnDisable() {
    m_pressed = false;
    if (Graphic* g = m_target.Get()) g->SetTint(Color::White());
}

void Selectable::UpdateLook() {
    Graphic* g = m_target.Get();
    if (!g) return;
    // Disabled wins over pressed.
    g->SetTint(!IsInteractable() ? colors.disabled : m_pressed ? colors.pressed : colors.normal);
}

} // namespace engine
