/*
 * Listeners run before the look changes, and also when the state is repeated.
 */
#include "game/framework/ui/selection/SelectionButton.h"

namespace Zanto {

void SelectionButton::SetSelection(bool state) {
    m_onSelect.Invoke(*this, state);
    if (MultipleImageButton* button = Button.Get()) button->SetState(state);
}

} // namespace Zanto
