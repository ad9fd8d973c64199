#pragma once
// Application-wide flags: whether this is a debug build, and a request to quit.

namespace engine {

class Application {
public:
    // On in Debug builds; --release / --debug switch it (tests use both).
    static bool IsDebugBuild();
    static void SetDebugBuild(bool debug);
    // What this build was compiled as (the flag's starting value).
    static bool CompiledAsDebugBuild();

    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
};

} // namespace engine
