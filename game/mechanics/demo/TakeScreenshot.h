#pragma once
// The editor's screenshot key. The capture is an editor feature; in the running game the key is read
// each frame and nothing more happens (vantor --screenshot takes pictures instead).

#include "engine/core/Component.h"

namespace Zanto {

class TakeScreenshot : public engine::Behaviour {
public:
    void Update() override;
};

} // namespace Zanto
