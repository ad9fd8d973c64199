/*
 * Puts an element into a slot: records it, makes it the slot's child, then sends it on its way.
 */
#include "game/mechanics/match/MatchTraySlot.h"

#include "engine/core/Transform.h"
#include "game/mechanics/match/MatchElement.h"

namespace Zanto::Match {

void MatchTraySlot::AssignElement(MatchElement& element) {
    CurrentMatchElementInside = engine::Ref<MatchElement>(element);
    element.GetTransform().SetParent(&GetTransform(), true);
    element.GoToSlot();
}

} // namespace Zanto::Match
