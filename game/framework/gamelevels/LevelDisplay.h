#pragma once
// Shows the level number the player sees ("Level 7") on the label beside it, once, before its first frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"

#include <string>

namespace Zanto {

class LevelDisplay : public engine::Behaviour {
public:
    // Designer-set: the pattern ({0} is the number) and what is added to the shown level number.
    std::string textWrappper = "Level {0}";
    int offset = 0;

    // Found when it wakes.
    engine::Ref<engine::Label> text;

    void Awake() override;
    void Start() override;

    // Writes the number into the label and logs "Updated LevelDisplay with level: {0}". Without a label or
    // a level progression, or with a pattern that does not take the number, the label keeps its text and
    // the reason is logged as an error. Returns whether the label was set.
    bool UpdateDisplay();
};

} // namespace Zanto
