#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"vantor: a hex-stack puzzle game"};
    bool headless = false;
    int frames = -1;
    std::string dataDir, screenshot;
    app.add_flag("--headless", headless, "Run with no window, no sound device and a virtual clock");
    app.add_option("--frames", frames, "Stop after N frames");
    app.add_option("--data-dir", dataDir, "Keep saves in DIR");
    app.add_option("--screenshot", screenshot, "Write the last frame to FILE.png");
    CLI11_PARSE(app, argc, argv);
    engine::Log::Info("vantor starting");
    return 0;
}
