/*
 * Holds tapped elements in a row of slots and removes groups that match. A press event puts an
 * element in the list beside its matches and hands out the slots again; an arrival event looks for
 * groups, which are taken off the list and then destroyed one after another. The order of
 * CurrentMatchElementsInside is the order of the slots, so each change to the list is followed by
 * SortElements. An element counts as inside from the tap on, even while it is still flying.
 */
#include "game/mechanics/match/MatchTray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/mechanics/match/MatchEvents.h"

#include <algorithm>

namespace Zanto::Match {

namespace {

bool Contains(const std::vector<engine::Ref<MatchElement>>& list, const MatchElement* element) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry == element; });
}

// Asks the first element's kind about the second, so the order of the arguments matters. An
// element without data matches nothing.
bool Matches(const MatchElement& a, const MatchElement& b) {
    return a.CurrentMatchData && b.CurrentMatchData && a.CurrentMatchData->CanMatch(*b.CurrentMatchData);
}

} // namespace

void MatchTray::Awake() {
    SceneSingleton::Awake();
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    const auto container = provider ? provider->CurrentSettings() : nullptr;
    // The settings have to be in place before GenerateSlots, which builds no slots without them.
    if (container) CurrentTraySettings = container->GetSettings<MatchTraySettings>();
    m_pressedListener =
        MatchEvents::OnMatchElementPressed.Subscribe([this](MatchElement& e) { AddNewMatchElement(e); });
    m_arrivedListener = MatchEvents::OnMatchElementFinishedMoving.Subscribe(
        [this](MatchElement& e) { ElementReachedTray(e); });
    m_listening = true;
    GenerateSlots();
}

void MatchTray::OnDestroy() {
    // The events are static and outlive the tray, and their listeners hold this, so they must be
    // removed. The flag skips that when Awake never subscribed.
    if (!m_listening) return;
    MatchEvents::OnMatchElementPressed.Unsubscribe(m_pressedListener);
    MatchEvents::OnMatchElementFinishedMoving.Unsubscribe(m_arrivedListener);
    m_listening = false;
}

void MatchTray::GenerateSlots() {
    if (!CurrentTraySettings) {
        DebugsController::Send("MatchTray: there are no MatchTraySettings to build the slots from.",
                               DebugType::Error);
        return;
    }
    const MatchTraySettings& s = *CurrentTraySettings;
    engine::Transform* parent = SlotsParent ? SlotsParent.Get() : &GetTransform();
    for (int i = 0; i < s.TraySize; ++i) {
        engine::GameObject* object = engine::Instantiate(s.SlotTemplate, parent);
        MatchTraySlot* slot = object ? object->GetComponent<MatchTraySlot>() : nullptr;
        if (!slot) {
            DebugsController::Send("The tray slot template " + s.SlotTemplate + " has no MatchTraySlot.",
                                   DebugType::Error);
            return;
        }
        // Centres the row on the parent: seven slots spaced 1 apart run from x = -3 to x = 3.
        const float x = s.SpacingBetweenSlots * static_cast<float>(i) -
                        s.SpacingBetweenSlots * static_cast<float>(s.TraySize - 1) * 0.5f;
        object->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        AllMatchTraySlots.emplace_back(slot);
    }
}

bool MatchTray::CheckIfFull() const {
    // Capacity is the number of slots actually built, not TraySize. With no slots, 0 >= 0 holds
    // and the tray takes nothing.
    return CurrentMatchElementsInside.size() >= AllMatchTraySlots.size();
}

void MatchTray::AddNewMatchElement(MatchElement& newElement) {
    // An element destroyed from outside no longer takes up a slot.
    std::erase_if(CurrentMatchElementsInside, [](const auto& entry) { return entry == nullptr; });
    if (CheckIfFull() || Contains(CurrentMatchElementsInside, &newElement)) return;
    // Taken: a second tap must not enter it again.
    newElement.SetState(false);
    SortNewElement(newElement);
    SortElements();
}

// Inserts the element right after the first run of elements that match it, or at the end if there
// is none. With Red, Blue inside and kinds that list themselves, a new Red passes the first Red,
// stops at Blue and gives Red, Red, Blue.
void MatchTray::SortNewElement(MatchElement& newElement) {
    bool passedMatch = false;
    for (auto it = CurrentMatchElementsInside.begin(); it != CurrentMatchElementsInside.end(); ++it) {
        const MatchElement* inside = it->Get();
        if (inside && Matches(*inside, newElement)) {
            passedMatch = true;
        } else if (passedMatch) {
            CurrentMatchElementsInside.insert(it, engine::Ref<MatchElement>(newElement));
            // The insert invalidates the iterator, so the loop must not go on.
            return;
        }
    }
    CurrentMatchElementsInside.emplace_back(newElement);
}

void MatchTray::SortElements() {
    // The two lists can differ in length, so only indexes valid in both are used.
    const size_t count = std::min(CurrentMatchElementsInside.size(), AllMatchTraySlots.size());
    for (size_t i = 0; i < count; ++i) {
        MatchTraySlot* slot = AllMatchTraySlots[i].Get();
        MatchElement* element = CurrentMatchElementsInside[i].Get();
        if (slot && element) slot->AssignElement(*element);
    }
}

// The whole list is checked on each arrival, so which element arrived does not matter. A group may
// include elements still in flight.
void MatchTray::ElementReachedTray(MatchElement& /*element*/) {
    CheckForMatches();
    if (CheckIfFull()) MatchEvents::OnTrayFull.Invoke();
}

void MatchTray::CheckForMatches() {
    std::vector<engine::Ref<MatchElement>> matched;
    for (const auto& entry : CurrentMatchElementsInside) {
        const MatchElement* element = entry.Get();
        if (!element || Contains(matched, element)) continue;
        // Passing what is already matched keeps the groups apart. With an amount of 3, three Reds
        // and three Blues give two groups and six entries in matched.
        const auto group = MatchingElements(*element, matched);
        matched.insert(matched.end(), group.begin(), group.end());
    }
    if (!matched.empty()) ElementsHaveMatched(std::move(matched)).Forget();
}

std::vector<engine::Ref<MatchElement>>
MatchTray::MatchingElements(const MatchElement& comparingElement,
                            const std::vector<engine::Ref<MatchElement>>& taken) const {
    const int amount = MatchAmount();
    std::vector<engine::Ref<MatchElement>> group;
    for (const auto& entry : CurrentMatchElementsInside) {
        if (static_cast<int>(group.size()) >= amount) break;
        const MatchElement* element = entry.Get();
        // One element belongs to one group at most, or it would be matched (and counted) twice.
        if (!element || Contains(taken, element)) continue;
        if (element == &comparingElement || Matches(comparingElement, *element)) group.push_back(entry);
    }
    // The loop stops at the full amount, so a different size here means too few: two of a needed
    // three give no group.
    if (static_cast<int>(group.size()) != amount) group.clear();
    return group;
}

engine::Task<> MatchTray::ElementsHaveMatched(std::vector<engine::Ref<MatchElement>> matchingElements) {
    const int amount = MatchAmount();
    // Each group holds exactly amount elements, so the division counts groups: 6 / 3 is 2 and a
    // combo, 3 / 3 is 1 and not.
    const bool combo = static_cast<int>(matchingElements.size()) / amount > 1;
    // All of them leave the list before the first wait, so an arrival during the delays cannot
    // match them again and their places are free for new taps.
    std::erase_if(CurrentMatchElementsInside,
                  [&](const auto& entry) { return Contains(matchingElements, entry.Get()); });
    const float delay = CurrentTraySettings ? CurrentTraySettings->MatchFeedbackDelayBetweenElements : 0.3f;
    for (const auto& entry : matchingElements) {
        // An element may be destroyed elsewhere during the waits, so its reference is read again
        // at its turn.
        if (MatchElement* element = entry.Get()) element->Match();
        // The wait also follows the last element: three elements at 0.3 seconds put the combo
        // event and the closing of gaps about 0.9 seconds after the first removal.
        co_await AwaitExtensions::Seconds(delay);
    }
    if (combo) MatchEvents::OnCombo.Invoke();
    SortElements();
}

} // namespace Zanto::Match
