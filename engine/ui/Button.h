#pragma once
// A clickable control: a release over the same button that took the press runs its click listeners, when
// the button is interactable (and no canvas group above it says otherwise).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button from code (does nothing when it is not interactable).
    void Press();

private:
    UiEvent<> m_onClick;
};

} // namespace engine
