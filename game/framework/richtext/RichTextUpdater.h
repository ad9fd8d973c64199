#pragma once
// Fills the label beside it: its text is a pattern with placeholders {0}, {1}, ..., and the strings set here
// fill them once each has passed through the tag components on the object (in component order, so the
// outermost tag comes from the last one). Runs once, before the first frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/richtext/RichText.h"

#include <string>
#include <vector>

namespace Zanto {

class RichTextUpdater : public engine::Behaviour {
public:
    // Designer-set.
    std::vector<std::string> stringsToBeEdited;

    // Found when it wakes.
    engine::Ref<engine::Label> text;
    std::vector<engine::Ref<RichText>> richTexts;

    void Awake() override;
    void Start() override;

    // Decorates the strings and fills the label. When a tag component lacks entries for the strings, or the
    // label's pattern names a placeholder beyond them (or does not parse), the label keeps its text and the
    // reason is logged as an error. Returns whether the label was filled.
    bool UpdateText();
};

} // namespace Zanto
