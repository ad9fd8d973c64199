#pragma once
// The size of the drawing surface in pixels: the window's (set by the backend) or, headless, the size asked
// for on the command line. 540x960 until a backend says otherwise.

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height); // ignored unless both are positive
};

} // namespace engine
