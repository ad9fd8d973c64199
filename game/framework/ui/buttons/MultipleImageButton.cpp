/*
 * Switches between button objects by activating those whose entry matches the chosen state, and
 * routes their clicks to callbacks held in ButtonsData. Start adds one listener per present button
 * and records it in m_wired, which OnDestroy uses to undo exactly those. Callbacks are looked up
 * at click time, so an owner can set them through GetStateButton before or after Start.
 */
#include "game/framework/ui/buttons/MultipleImageButton.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto {

const char* ToString(ButtonState state) {
    switch (state) {
    case ButtonState::Active:
        return "Active";
    case ButtonState::Inactive:
        return "Inactive";
    case ButtonState::Locked:
        return "Locked";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

void MultipleImageButton::Start() {
    engine::Ref<MultipleImageButton> self(this);
    for (size_t i = 0; i < ButtonsData.size(); ++i) {
        engine::Button* button = ButtonsData[i].button.Get();
        if (!button) continue;
        // Captures the index rather than a pointer to the entry, which would dangle if the vector
        // reallocated; the bounds check covers a list that has shrunk since.
        const int id = button->OnClick().AddListener([self, i] {
            MultipleImageButton* owner = self.Get();
            if (!owner || i >= owner->ButtonsData.size()) return;
            // A copy: the callback may replace itself.
            if (auto onClick = owner->ButtonsData[i].OnClick) onClick();
        });
        m_wired.push_back({engine::Ref<engine::Button>(button), id});
    }
}

void MultipleImageButton::OnDestroy() {
    for (const Wiring& w : m_wired)
        if (engine::Button* button = w.button.Get()) button->OnClick().RemoveListener(w.listener);
    m_wired.clear();
}

void MultipleImageButton::SetState(ButtonState newState, std::string_view newDisplay) {
    for (ImageButtonData& data : ButtonsData) {
        // Entries sharing a state are all shown together; if none matches, every button is hidden.
        if (engine::Button* button = data.button.Get())
            button->GetGameObject().SetActive(data.state == newState);
        if (!newDisplay.empty())
            if (engine::Label* label = data.textDisplay.Get()) label->SetText(std::string(newDisplay));
    }
    state = newState;
}

void MultipleImageButton::SetState(bool active, std::string_view newDisplay) {
    SetState(active ? ButtonState::Active : ButtonState::Inactive, newDisplay);
}

// The pointer leads into ButtonsData, so use it before the vector is resized.
ImageButtonData* MultipleImageButton::GetStateButton(ButtonState wanted) {
    for (ImageButtonData& data : ButtonsData)
        if (data.state == wanted) return &data;
    DebugsController::Send(std::string("This Button Controller does not have type ") + ToString(wanted),
                           DebugType::Error);
    return nullptr;
}

} // namespace Zanto
