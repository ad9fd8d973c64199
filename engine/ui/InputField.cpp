/*
 * Keeps a field's text, focus and events in step with its labels, the event system's selection and
 * SDL's text input. Focus and selection can each set off the other, so m_focused changes before
 * the event system is called, which stops them from calling each other endlessly. Typing goes
 * through SetText, so the limit and value-changed apply to it too.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

namespace engine {

namespace {
std::string Limit(std::string text, int limit) {
    if (limit <= 0) return text;
    std::string out;
    size_t i = 0;
    // Counts decoded characters, not bytes, so a multi-byte character isn't cut in half.
    for (int n = 0; n < limit && i < text.size(); ++n)
        AppendUtf8(out, DecodeUtf8(text, i));
    return out;
}
} // namespace

void InputField::SetTextComponent(Label* label) {
    m_label = label;
    if (label) label->SetRichTextEnabled(false);
    Show();
}

void InputField::SetPlaceholder(Label* placeholder) {
    m_placeholder = placeholder;
    Show();
}

void InputField::SetText(std::string text) {
    text = Limit(std::move(text), m_limit);
    // Typing at the limit is cut back to the old text and ends here without an event.
    if (text == m_text) return;
    m_text = std::move(text);
    Show();
    m_onValueChanged.Invoke(m_text);
}

void InputField::Show() {
    if (Label* l = m_label.Get()) l->SetText(m_text);
    if (Label* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || m_focused) return;
    m_focused = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    if (EventSystem::CurrentSelected() != &GetGameObject()) EventSystem::SetSelected(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    // When another object took the selection, it is already the current one here and is left
    // alone.
    if (EventSystem::CurrentSelected() == &GetGameObject()) EventSystem::SetSelected(nullptr);
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}
void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!m_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string text = m_text;
    // Backspace acts on the old text, before this frame's characters are added.
    if (Input::GetKeyDown(KeyCode::Backspace)) PopUtf8(text);
    for (char c : Input::InputString())
        if (c != '\n' && c != '\r') text += c;
    SetText(std::move(text));
    // Comes after SetText, so submit sees this frame's typing. If a submit handler ends the edit
    // itself, the second deactivation returns at once and end-edit isn't raised twice.
    if (Input::GetKeyDown(KeyCode::Return)) {
        m_onSubmit.Invoke(m_text);
        DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
    }
}

} // namespace engine
