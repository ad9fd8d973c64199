#pragma once
// A selectable over a MultipleImageButton: selected shows the Active look, deselected the Inactive one.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/framework/ui/selection/ISelectable.h"

namespace Zanto {

class SelectionButton : public engine::Behaviour, public ISelectable {
public:
    // Designer-set.
    engine::Ref<MultipleImageButton> Button;

    Event<ISelectable&, bool>& OnSelect() override { return m_onSelect; }
    // Raises OnSelect, then shows the matching look (label unchanged).
    void SetSelection(bool state) override;

private:
    Event<ISelectable&, bool> m_onSelect;
};

} // namespace Zanto
