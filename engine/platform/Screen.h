#pragma once
// The size of the drawing surface in pixels, as the drawing code reads it: the window's drawable size (set
// by the backend) or, headless, the size asked for on the command line. It is the device's screen size
// (Device::ScreenWidth/Height), kept in one place.

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height); // ignored unless both are positive
};

} // namespace engine
