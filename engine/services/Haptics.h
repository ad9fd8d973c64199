#pragma once
// Haptics, stood in on the desktop. The phone's facility plays preset patterns, emphasis pulses and
// constant vibrations; here they become rumble on the first game controller that has it (SDL), and when
// there is none each effect is logged instead, so a developer can see what the player would have felt.
//
// Rumble has one effect at a time and no patterns, so the presets are single rumbles of their own strength
// and length. Frequency (0 to 1) chooses between the controller's low (0) and high (1) motor.

#include <cstdint>
#include <functional>

namespace engine {

enum class HapticPreset { Success, Failure, HeavyImpact };

class Haptics {
public:
    static constexpr uint32_t kPulseMilliseconds = 30;
    static constexpr float kMaxSeconds = 10.0f;

    static void PlayPreset(HapticPreset preset);
    // A short tap. Amplitude and frequency are kept in [0, 1]; NaN reads as 0.
    static void PlayEmphasis(float amplitude, float frequency);
    // A steady vibration for `duration` seconds (kept in [0, kMaxSeconds]).
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void Stop();

    // Opens the SDL game-controller subsystem and the first controller that can rumble. Without one,
    // effects are logged. Call after SDL_Init; Shutdown before SDL_Quit.
    static bool InitSdl();
    static void Shutdown();

    // The motor driver: strengths of the low and high motors (0 to 65535) for `ms`; 0, 0, 0 stops. Returns
    // false when there is nothing to rumble (the effect is then logged). Tests put a fake here.
    using Rumbler = std::function<bool(uint16_t low, uint16_t high, uint32_t ms)>;
    static void SetRumbler(Rumbler rumbler);
    static void UseDefaultRumbler();
};

} // namespace engine
