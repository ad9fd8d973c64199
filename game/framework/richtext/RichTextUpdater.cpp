/*
 * Passes the designer's strings through the tag components beside it, then puts the result into
 * the label's pattern. Awake gathers the components and the label, and Start does the filling, so
 * Awake has to run first.
 */
#include "game/framework/richtext/RichTextUpdater.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/richtext/TextPattern.h"

#include <stdexcept>

namespace Zanto {

void RichTextUpdater::Awake() {
    richTexts.clear();
    for (RichText* richText : GetGameObject().GetComponents<RichText>())
        richTexts.emplace_back(richText);
    text = GetComponent<engine::Label>();
}

void RichTextUpdater::Start() {
    UpdateText();
}

bool RichTextUpdater::UpdateText() {
    engine::Label* label = text.Get();
    if (!label) {
        DebugsController::MissingReference("RichTextUpdater.text");
        return false;
    }
    // Works on a copy that each component replaces with its output: "Go" through bold and then
    // underline becomes "<u><b>Go</b></u>".
    std::vector<std::string> strings = stringsToBeEdited;
    for (const engine::Ref<RichText>& richText : richTexts) {
        const RichText* component = richText.Get();
        if (!component) continue; // removed since this woke
        try {
            strings = component->GetCodedStrings(strings);
        } catch (const std::out_of_range& e) {
            DebugsController::Send("RichTextUpdater on " + GetGameObject().Name() + ": " + e.what() +
                                       "; the label is left as it was.",
                                   DebugType::Error);
            return false;
        }
    }
    std::string error;
    // The label's current text serves as the pattern, so it must still hold its placeholders at
    // this point.
    std::optional<std::string> filled = TextPattern::Format(label->Text(), strings, error);
    if (!filled) {
        DebugsController::Send("RichTextUpdater on " + GetGameObject().Name() + ": the label's text " +
                                   error + "; the label is left as it was.",
                               DebugType::Error);
        return false;
    }
    // Nothing is stored before this point, so a failure above leaves both the strings and the
    // label unchanged.
    stringsToBeEdited = std::move(strings);
    label->SetText(std::move(*filled));
    return true;
}

} // namespace Zanto
