/*
 * Turns an amplitude and a frequency into strengths for a low and a high rumble motor and sends
 * them out. An installed rumbler takes precedence over the SDL controller, and when the chosen one
 * reports failure the effect is logged instead. InitSdl finds the controller and Shutdown releases
 * it; both work on the one shared State, as does each effect.
 */
#include "engine/services/Haptics.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace engine {

namespace {

struct State {
    Haptics::Rumbler rumbler;
    SDL_GameController* controller = nullptr;
    // True while InitSdl's start of the SDL subsystem is still to be matched by a quit in
    // Shutdown.
    bool subsystem = false;
};

State& S() {
    static State s;
    return s;
}

float Unit(float v) {
    // NaN needs its own test because clamp would let it through, and it has no meaningful integer
    // value for the rounding later.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

bool SdlRumble(uint16_t low, uint16_t high, uint32_t ms) {
    SDL_GameController* c = S().controller;
    // Having no controller counts as failure, which leads Rumble to log.
    return c && SDL_GameControllerRumble(c, low, high, ms) == 0;
}

// Sends one rumble, or logs what it stood for when nothing can rumble.
void Rumble(float amplitude, float frequency, uint32_t ms, const std::string& what) {
    const float a = Unit(amplitude), f = Unit(frequency);
    // The frequency shares the amplitude between the motors, 0 being all low and 1 all high. The
    // failure preset, 0.6 at 0.2, gives low 0.48 * 65535 = 31457 and high 0.12 * 65535 = 7864.
    const auto low = static_cast<uint16_t>(std::lround(a * (1.0f - f) * 65535.0f));
    const auto high = static_cast<uint16_t>(std::lround(a * f * 65535.0f));
    const auto& rumbler = S().rumbler;
    const bool felt = rumbler ? rumbler(low, high, ms) : SdlRumble(low, high, ms);
    if (!felt) Log::Info("Haptics: " + what);
}

} // namespace

void Haptics::PlayPreset(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Success:
        Rumble(0.5f, 0.8f, 80, "success pattern");
        break;
    case HapticPreset::Failure:
        Rumble(0.6f, 0.2f, 180, "failure pattern");
        break;
    case HapticPreset::HeavyImpact:
        Rumble(1.0f, 0.0f, 60, "heavy impact");
        break;
    }
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    // The text shows the clamped values, so the log matches what was sent.
    Rumble(amplitude, frequency, kPulseMilliseconds,
           fmt::format("emphasis pulse (amplitude {}, frequency {})", Unit(amplitude), Unit(frequency)));
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    // NaN and negative durations become 0 and long ones are capped before the change to
    // milliseconds; 0.25 s becomes 250.
    const float seconds = std::isnan(duration) ? 0.0f : std::clamp(duration, 0.0f, kMaxSeconds);
    Rumble(amplitude, frequency, static_cast<uint32_t>(std::lround(seconds * 1000.0f)),
           fmt::format("constant vibration (amplitude {}, frequency {}, {} s)", Unit(amplitude),
                       Unit(frequency), seconds));
}

void Haptics::Stop() {
    // In SDL a new rumble replaces the running one, so zero strength ends it.
    Rumble(0.0f, 0.0f, 0, "stop");
}

bool Haptics::InitSdl() {
    State& s = S();
    // Repeated calls start the subsystem once but search again while no controller is held, so one
    // plugged in later can be found.
    if (!s.subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning(std::string("No game controllers (") + SDL_GetError() + "); haptics are logged");
            return false;
        }
        s.subsystem = true;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !s.controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            s.controller = c;
            Log::Info(std::string("Haptics through the rumble of ") + SDL_GameControllerName(c));
        } else if (c) {
            // A controller without rumble is closed again and the search goes on.
            SDL_GameControllerClose(c);
        }
    }
    return s.controller != nullptr;
}

void Haptics::Shutdown() {
    State& s = S();
    // The controller is closed before its subsystem quits. Clearing both fields lets InitSdl start
    // afresh; an installed rumbler stays.
    if (s.controller) SDL_GameControllerClose(s.controller);
    s.controller = nullptr;
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.subsystem = false;
}

void Haptics::SetRumbler(Rumbler rumbler) {
    S().rumbler = std::move(rumbler);
}
void Haptics::UseDefaultRumbler() {
    // An empty function makes Rumble fall back to the SDL controller.
    S().rumbler = nullptr;
}

} // namespace engine
