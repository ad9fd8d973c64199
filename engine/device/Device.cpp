/*
 * Keeps device settings in one process-wide state and answers queries from it, turning to SDL for
 * the real battery level and the screen saver. Setters replace unusable values or refuse them, so
 * readers such as FrameInterval need few checks. URL opening is passed on to UrlOpener. The state
 * has no lock.
 */
#include "engine/device/Device.h"

#include "engine/device/UrlOpener.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::Android;
    int targetFrameRate = -1;
    bool neverSleep = false;
    std::optional<float> battery;
    int width = 1080;
    int height = 1920;
};

DeviceState& S() {
    static DeviceState s;
    return s;
}

} // namespace

RuntimePlatform Device::Platform() {
    return S().platform;
}
void Device::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}

// Ignores case but needs the whole name; an unknown name leaves the platform as it was.
bool Device::SetPlatform(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "android") {
        SetPlatform(RuntimePlatform::Android);
        return true;
    }
    if (lower == "iphone") {
        SetPlatform(RuntimePlatform::IPhonePlayer);
        return true;
    }
    Log::Error("Unknown platform '" + std::string(name) + "': use android or iphone");
    return false;
}

int Device::TargetFrameRate() {
    return S().targetFrameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, which FrameInterval reads as the default rate; this
    // also keeps its division away from zero.
    S().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
double Device::FrameInterval() {
    const int fps = S().targetFrameRate > 0 ? S().targetFrameRate : kDefaultFrameRate;
    return 1.0 / fps;
}

bool Device::NeverSleep() {
    return S().neverSleep;
}
void Device::SetNeverSleep(bool neverSleep) {
    S().neverSleep = neverSleep;
    // Before SDL video is up the wish is only stored; ApplyScreenSaver has to be called once video
    // is running for it to take effect.
    if (SDL_WasInit(SDL_INIT_VIDEO)) ApplyScreenSaver();
}
void Device::ApplyScreenSaver() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (S().neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

float Device::BatteryLevel() {
    // An override wins over the hardware and is clamped on reading, so 1.5 reports as 1.
    if (S().battery) return std::clamp(*S().battery, 0.0f, 1.0f);
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    const bool hasBattery = state == SDL_POWERSTATE_ON_BATTERY || state == SDL_POWERSTATE_CHARGING ||
                            state == SDL_POWERSTATE_CHARGED;
    // No battery, or an unknown charge, counts as full, so mains-powered machines never look low.
    if (!hasBattery || percent < 0) return 1.0f;
    return std::clamp(percent / 100.0f, 0.0f, 1.0f);
}
void Device::SetBatteryLevelOverride(std::optional<float> level) {
    // NaN would pass through clamp unchanged, so it counts as no override.
    if (level && std::isnan(*level)) level.reset();
    S().battery = level;
}

int Device::ScreenWidth() {
    return S().width;
}
int Device::ScreenHeight() {
    return S().height;
}
void Device::SetScreenSize(int width, int height) {
    // One bad dimension refuses both, so width and height always change as a pair.
    if (width <= 0 || height <= 0) {
        Log::Warning("Ignored a screen size of " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    S().width = width;
    S().height = height;
}

bool Device::OpenURL(std::string_view url) {
    return UrlOpener::Open(url);
}

void Device::Reset() {
    S() = DeviceState{};
    // The launcher is not part of DeviceState, so it needs its own reset.
    UrlOpener::UseDefaultLauncher();
}

} // namespace engine
