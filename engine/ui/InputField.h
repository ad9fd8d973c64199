#pragma once
// A one-line text field: a press on it selects it and takes typed text (SDL text input); Backspace
// deletes, Return submits (submit, then end-edit) and Escape or a press elsewhere deselects (end-edit).
// The text shows in its label without rich-text tags, so what is typed is what is shown.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class Label;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    const std::string& Text() const { return m_text; }
    // Sets the text (cut to the limit) and raises value-changed when it changes.
    void SetText(std::string text);
    void SetTextComponent(Label* label);
    void SetPlaceholder(Label* placeholder);
    // 0: no limit. Counted in characters.
    int CharacterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit) { m_limit = limit < 0 ? 0 : limit; }

    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    UiEvent<const std::string&>& OnSubmit() { return m_onSubmit; }
    UiEvent<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    std::string m_text;
    Ref<Label> m_label, m_placeholder;
    int m_limit = 0;
    bool m_focused = false;
    UiEvent<const std::string&> m_onValueChanged, m_onSubmit, m_onEndEdit;
};

} // namespace engine
