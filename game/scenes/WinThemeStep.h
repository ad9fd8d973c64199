#pragma once
// On the win window: one theme progress step when the window opens, through the scene's BackgroundManager.

#include "engine/core/Component.h"

namespace Zanto {

class WinThemeStep : public engine::Behaviour {
public:
    void Start() override;
};

} // namespace Zanto
