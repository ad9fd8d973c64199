#pragma once
// The match tray's event hub: elements report taps and arrivals, the tray reports combos and a full tray.

#include "game/framework/events/Event.h"

namespace Zanto::Match {

class MatchElement;

class MatchEvents {
public:
    MatchEvents() = delete;

    static inline Event<MatchElement&> OnMatchElementPressed;
    static inline Event<MatchElement&> OnMatchElementFinishedMoving;
    // Two or more groups were removed by one check.
    static inline Event<> OnCombo;
    // An arrival left every slot taken; its listener decides what that means.
    static inline Event<> OnTrayFull;
};

} // namespace Zanto::Match
