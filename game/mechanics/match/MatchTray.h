#pragma once
// The tray of a collect-and-match mechanic: tapped elements fly into a row of slots, each placed right
// behind the first run of elements it matches; as soon as MatchAmount matching elements sit in the tray
// they are removed one after another and the rest close up.
//
// An element the tray has taken can no longer be touched, so a second tap on it cannot enter it twice.

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/mechanics/match/MatchElement.h"
#include "game/mechanics/match/MatchTraySettings.h"
#include "game/mechanics/match/MatchTraySlot.h"

#include <memory>
#include <vector>

namespace Zanto::Match {

class MatchTray : public SceneSingleton<MatchTray> {
public:
    engine::Ref<engine::Transform> SlotsParent;
    // The tray's contents in slot order.
    std::vector<engine::Ref<MatchElement>> CurrentMatchElementsInside;
    std::vector<engine::Ref<MatchTraySlot>> AllMatchTraySlots;
    std::shared_ptr<const MatchTraySettings> CurrentTraySettings;

    void Awake() override;
    void OnDestroy() override;

    void AddNewMatchElement(MatchElement& newElement);
    void ElementReachedTray(MatchElement& element);
    bool CheckIfFull() const;
    void SortNewElement(MatchElement& newElement);
    void SortElements();
    void CheckForMatches();
    // The first MatchAmount elements (from the front, leaving out `taken`) that `comparingElement` matches,
    // itself included; empty unless there are exactly that many.
    std::vector<engine::Ref<MatchElement>>
    MatchingElements(const MatchElement& comparingElement,
                     const std::vector<engine::Ref<MatchElement>>& taken) const;
    engine::Task<> ElementsHaveMatched(std::vector<engine::Ref<MatchElement>> matchingElements);
    void GenerateSlots();

private:
    int MatchAmount() const { return CurrentTraySettings ? CurrentTraySettings->MatchAmount : 3; }

    int m_pressedListener = 0;
    int m_arrivedListener = 0;
    bool m_listening = false;
};

} // namespace Zanto::Match
