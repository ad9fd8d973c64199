#pragma once
// One slot of the tray: holds the element that flies into it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zanto::Match {

class MatchElement;

class MatchTraySlot : public engine::Behaviour {
public:
    engine::Ref<MatchElement> CurrentMatchElementInside;

    // The element becomes a child of the slot where it is and flies in from there.
    void AssignElement(MatchElement& element);
};

} // namespace Zanto::Match
