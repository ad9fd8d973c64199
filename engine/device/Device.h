#pragma once
// The device the game runs on, as the game sees it: which phone platform it is playing, the frame cap,
// keeping the screen awake, battery level, screen size and opening web addresses.
//
// On the desktop the platform is chosen on the command line (Android by default, `--platform iphone`).

#include <optional>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer };

class Device {
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    // "android" or "iphone" (any case). Anything else is logged and leaves the platform unchanged.
    static bool SetPlatform(std::string_view name);
    static bool IsIPhone() { return Platform() == RuntimePlatform::IPhonePlayer; }

    static constexpr int kDefaultFrameRate = 60;
    // Frames per second asked for; 0 or less means the default. The app caps its loop to FrameInterval().
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static double FrameInterval();

    // Keep the screen from dimming while the game runs. Applied to SDL at once when its video is up, and
    // again by ApplyScreenSaver() after the window opens.
    static bool NeverSleep();
    static void SetNeverSleep(bool neverSleep);
    static void ApplyScreenSaver();

    // Charge from 0 to 1. A machine with no battery, or one SDL cannot read, reads as full.
    static float BatteryLevel();
    static void SetBatteryLevelOverride(std::optional<float> level); // tests

    // Size of the game's screen in pixels (the window's drawable size; portrait 1080 x 1920 headless).
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // Opens a web address in the browser: http and https only (see UrlOpener). False when refused.
    static bool OpenURL(std::string_view url);

    // Back to the defaults (tests).
    static void Reset();
};

} // namespace engine
