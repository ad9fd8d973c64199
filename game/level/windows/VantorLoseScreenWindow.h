#pragma once
// The window of a lost level: the defeat jingle, and the consolation reward in coins shown and granted.

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/windows/Window.h"

namespace Zanto::Vantor {

class VantorLoseScreenWindow : public Window {
public:
    // Set in the template.
    engine::Ref<engine::Label> coinLootText;

    void SetUp();
};

} // namespace Zanto::Vantor
