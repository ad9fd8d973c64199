/*
 * Forwards to Device, which holds the size; a width or height of zero or less changes nothing.
 */
#include "engine/platform/Screen.h"

#include "engine/device/Device.h"

namespace engine {

int Screen::Width() { return Device::ScreenWidth(); }
int Screen::Height() { return Device::ScreenHeight(); }
void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    Device::SetScreenSize(width, height);
}

} // namespace engine
