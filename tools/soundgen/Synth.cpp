/*
 * Builds a sound by adding generators into one float buffer, then converts it to 16-bit samples.
 * Tone, Bell and Noise turn seconds into frames, shape each sample with Gain and mix it in through
 * Add, which does the bounds check. The sum may pass full scale while mixing, since Render
 * rescales by the loudest sample. Noise also advances m_noise, so the order of Noise calls affects
 * their samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr float kTwoPi = 6.28318530718f;

float Osc(Wave wave, float phase) { // phase in cycles, [0, 1)
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        // Starts at 1, reaches -1 at phase 0.5 and climbs back, so a note begins on the wave's
        // peak and needs an attack to avoid a click.
        return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Square:
        return phase < 0.5f ? 0.6f : -0.6f; // softened: full-scale squares are harsh on phone speakers
    case Wave::Saw:
        return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}
} // namespace

float Note(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// The buffer holds at least one frame, which keeps the modulo in Add from dividing by zero.
Synth::Synth(int rate, float seconds)
    : m_rate(rate), m_buffer(static_cast<size_t>(std::max(1.0f, seconds * rate)), 0.0f) {}

// The three stages multiply, so the release fades whatever level the decay has left. A zero
// attack, decay or release skips its stage and its division.
float Synth::Gain(float t, float length, const Envelope& env) const {
    float g = env.attack > 0.0f && t < env.attack ? t / env.attack : 1.0f;
    if (env.decay > 0.0f && t >= env.attack) g *= std::exp(-(t - env.attack) / env.decay);
    const float left = length - t;
    if (env.release > 0.0f && left < env.release) g *= std::max(0.0f, left / env.release);
    return g;
}

void Synth::Add(long frame, float value, bool wrap) {
    const long n = static_cast<long>(m_buffer.size());
    // The remainder keeps the sign of a negative frame, so n is added before the second modulo: -1
    // becomes n - 1.
    if (wrap) frame = ((frame % n) + n) % n;
    if (frame >= 0 && frame < n) m_buffer[static_cast<size_t>(frame)] += value;
}

void Synth::Tone(float start, float length, float freq, float freqEnd, float amp, Wave wave, Envelope env,
                 bool wrap) {
    const long first = std::lround(start * m_rate);
    const long count = std::lround(length * m_rate);
    // Both frequencies must be above zero for the logarithm. Equal steps in time give equal
    // ratios: a glide from 200 to 800 Hz passes 400 Hz halfway.
    const float glide = std::log(freqEnd / freq);
    float phase = 0.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / m_rate;
        const float f = freq * std::exp(glide * t / length);
        Add(first + i, amp * Gain(t, length, env) * Osc(wave, phase), wrap);
        // Phase is summed step by step because freq * t would jump in phase while the frequency
        // glides. Dropping the whole cycles keeps it in the range Osc expects.
        phase += f / m_rate;
        phase -= std::floor(phase);
    }
}

void Synth::Bell(float start, float length, float freq, float amp, float ratio, float index, float decay,
                 bool wrap) {
    const long first = std::lround(start * m_rate);
    const long count = std::lround(length * m_rate);
    const Envelope env{0.002f, decay, 0.05f};
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / m_rate;
        // The modulation fades twice as fast as the loudness, so the strike is bright and the tail
        // nears a plain sine.
        const float mod = index * std::exp(-t / (decay * 0.5f)) * std::sin(kTwoPi * freq * ratio * t);
        Add(first + i, amp * Gain(t, length, env) * std::sin(kTwoPi * freq * t + mod), wrap);
    }
}

void Synth::Noise(float start, float length, float cutoff, float cutoffEnd, float amp, Envelope env) {
    const long first = std::lround(start * m_rate);
    const long count = std::lround(length * m_rate);
    const float glide = std::log(cutoffEnd / cutoff);
    float y = 0.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / m_rate;
        // Unsigned overflow is the intended modulo here. The top 24 bits are used, as they fit a
        // float exactly, and map to [-1, 1).
        m_noise = m_noise * 1664525u + 1013904223u;
        const float white = static_cast<float>(m_noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const float fc = cutoff * std::exp(glide * t / length);
        // Stays between 0 and 1 for any positive cut-off, so the filter cannot overshoot: 3000 Hz
        // at a rate of 22050 gives about 0.57.
        const float a = 1.0f - std::exp(-kTwoPi * fc / m_rate);
        y += a * (white - y);
        Add(first + i, amp * Gain(t, length, env) * y * 3.0f, false);
    }
}

std::vector<int16_t> Synth::Render(float peak) const {
    float max = 0.0f;
    for (float v : m_buffer)
        max = std::max(max, std::abs(v));
    // A silent buffer gets scale 0 and stays silent instead of dividing by zero.
    const float scale = max > 0.0f ? peak / max : 0.0f;
    std::vector<int16_t> out(m_buffer.size());
    for (size_t i = 0; i < m_buffer.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(m_buffer[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return out;
}

} // namespace soundgen
