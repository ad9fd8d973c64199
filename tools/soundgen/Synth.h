#pragma once
// A tiny offline synthesiser: a float buffer at one rate, and a few generators that add into it.
// Everything is deterministic (our own noise generator), so running the tool again gives the same files.

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    float attack = 0.005f; // seconds to full level
    float decay = 0.1f;    // exponential decay time constant after the attack (0: hold)
    float release = 0.02f; // linear fade to zero at the end of the note
};

class Synth {
public:
    explicit Synth(int rate, float seconds);

    int Rate() const { return m_rate; }
    int Frames() const { return static_cast<int>(m_buffer.size()); }

    // A tone from `start` for `length` seconds, its frequency gliding exponentially from `freq` to
    // `freqEnd`. With `wrap`, anything past the end continues from the start (for seamless loops).
    void Tone(float start, float length, float freq, float freqEnd, float amp, Wave wave, Envelope env,
              bool wrap = false);
    // A bell: a sine carrier with a decaying sine modulator at `ratio` times its frequency.
    void Bell(float start, float length, float freq, float amp, float ratio, float index, float decay,
              bool wrap = false);
    // Noise through a one-pole low-pass whose cut-off glides from `cutoff` to `cutoffEnd` Hz.
    void Noise(float start, float length, float cutoff, float cutoffEnd, float amp, Envelope env);

    // Scales the buffer so its peak is `peak` (of full scale), then converts to 16-bit samples.
    std::vector<int16_t> Render(float peak) const;

private:
    float Gain(float t, float length, const Envelope& env) const;
    void Add(long frame, float value, bool wrap);

    int m_rate;
    std::vector<float> m_buffer;
    uint32_t m_noise = 0x12345678u;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float Note(int midi);

} // namespace soundgen
