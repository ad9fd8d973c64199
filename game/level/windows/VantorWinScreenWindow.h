#pragma once
// The window of a won level: shows and grants the win reward in coins.

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/windows/Window.h"

namespace Zanto::Vantor {

class VantorWinScreenWindow : public Window {
public:
    // Set in the template.
    engine::Ref<engine::Label> coinLootText;

    void Start() override;
    void SetUp();
};

} // namespace Zanto::Vantor
