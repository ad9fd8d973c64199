#include "game/mechanics/demo/TakeScreenshot.h"

#include "engine/input/Input.h"

namespace Zanto {

void TakeScreenshot::Update() {
    // The editor build captures the screen here; the game only reads the key.
    static_cast<void>(engine::Input::GetKeyDown(engine::KeyCode::Space));
}

} // namespace Zanto
