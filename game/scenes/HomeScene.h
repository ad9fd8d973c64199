#pragma once
// The home screen: the pet on display and its browser, the currency counters, the background theme with
// its progress panel, and the way to play and to the other meta screens.

namespace Zanto {

class HomeScene {
public:
    HomeScene() = delete;

    static constexpr const char* kName = "Home";

    static void Build();
};

} // namespace Zanto
