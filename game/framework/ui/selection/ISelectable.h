#pragma once
// Something that can be selected and deselected, and tells listeners (a radio group, a feedback animator)
// when it is.

#include "game/framework/events/Event.h"

namespace Zanto {

class ISelectable {
public:
    virtual ~ISelectable() = default;

    // Raised with the selectable and its new state.
    virtual Event<ISelectable&, bool>& OnSelect() = 0;
    virtual void SetSelection(bool state) = 0;
};

} // namespace Zanto
