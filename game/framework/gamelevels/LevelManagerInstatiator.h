#pragma once
// Sits in a level scene and, when it wakes, creates the level manager of the game mode in force. The
// manager's own wake step sets the level up before this returns.

#include "engine/core/Component.h"

namespace Zanto {

class LevelManagerInstatiator : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace Zanto
