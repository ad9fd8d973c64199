// soundgen: makes the game's sounds. Every effect is a few lines of synthesis; the music is a calm,
// seamless loop of four chords. Output: 22050 Hz mono 16-bit WAV files, small enough to commit.
//
//   soundgen assets/sounds

#include "Synth.h"

#include "engine/audio/WavFile.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using soundgen::Envelope;
using soundgen::Note;
using soundgen::Synth;
using soundgen::Wave;

namespace {

// Frequencies above half of this, 11025 Hz, cannot be represented and would fold back as false
// tones.
constexpr int kRate = 22050;

// One output file: name is the file name without its extension, and seconds fixes the buffer,
// cutting off notes that run longer. Since peak sets the final level, the amplitudes inside make
// matter only relative to each other.
struct Sound {
    const char* name;
    float seconds;
    float peak;
    std::function<void(Synth&)> make;
};

// The table is built once, on the first call. The lambdas do no synthesis until main hands each
// one its own Synth.
const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        {"ui_click", 0.05f, 0.5f,
         [](Synth& s) {
             s.Tone(0, 0.05f, 1400, 1100, 1.0f, Wave::Sine, {0.001f, 0.012f, 0.01f});
             s.Noise(0, 0.01f, 6000, 3000, 0.3f, {0.0005f, 0.003f, 0.002f});
         }},
        {"tile_select", 0.09f, 0.5f,
         [](Synth& s) {
             s.Tone(0, 0.09f, 880, 1320, 1.0f, Wave::Triangle, {0.003f, 0.04f, 0.02f});
         }},
        {"tile_land", 0.12f, 0.6f,
         [](Synth& s) {
             s.Tone(0, 0.12f, 520, 180, 1.0f, Wave::Sine, {0.001f, 0.04f, 0.02f});
             s.Noise(0, 0.02f, 3000, 800, 0.25f, {0.001f, 0.006f, 0.005f});
         }},
        {"stack_blast", 0.25f, 0.7f,
         [](Synth& s) {
             s.Noise(0, 0.25f, 4000, 400, 0.8f, {0.002f, 0.06f, 0.04f});
             s.Tone(0, 0.2f, 660, 220, 0.7f, Wave::Sine, {0.001f, 0.05f, 0.03f});
         }},
        {"mega_stack_blast", 0.55f, 0.8f,
         [](Synth& s) {
             s.Noise(0, 0.55f, 3000, 150, 1.0f, {0.003f, 0.14f, 0.1f});
             s.Tone(0, 0.45f, 300, 70, 0.9f, Wave::Sine, {0.002f, 0.12f, 0.08f});
             s.Bell(0.02f, 0.4f, Note(84), 0.25f, 3.5f, 2.0f, 0.12f);
         }},
        {"goal_fill", 0.14f, 0.5f,
         [](Synth& s) {
             s.Tone(0, 0.06f, Note(84), Note(84), 0.8f, Wave::Sine, {0.002f, 0.03f, 0.01f});
             // Starts 10 ms before the first note ends, so the two join without a gap, and
             // finishes exactly at the sound's 0.14 s.
             s.Tone(0.05f, 0.09f, Note(88), Note(88), 0.8f, Wave::Sine, {0.002f, 0.04f, 0.02f});
         }},
        {"goal_complete", 0.7f, 0.6f,
         [](Synth& s) {
             const int notes[] = {72, 76, 79, 84};
             // Each note starts 0.07 s later and is shorter by the same amount, so all end
             // together at 0.7 s: the last runs from 0.21 s for 0.49 s.
             for (int i = 0; i < 4; ++i)
                 s.Bell(0.07f * i, 0.7f - 0.07f * i, Note(notes[i]), 0.6f, 2.0f, 1.5f, 0.2f);
         }},
        {"combo", 0.4f, 0.55f,
         [](Synth& s) {
             const int notes[] = {76, 79, 83};
             for (int i = 0; i < 3; ++i)
                 s.Tone(0.08f * i, 0.4f - 0.08f * i, Note(notes[i]), Note(notes[i]), 0.7f, Wave::Triangle,
                        {0.003f, 0.08f, 0.05f});
         }},
        {"huge", 0.9f, 0.65f,
         [](Synth& s) {
             const int chord[] = {67, 71, 74, 79};
             // The four bells strike together and may add up past full scale; the final scaling to
             // peak brings them back.
             for (int n : chord)
                 s.Bell(0, 0.9f, Note(n), 0.5f, 3.0f, 2.5f, 0.3f);
             s.Noise(0, 0.3f, 8000, 2000, 0.15f, {0.01f, 0.1f, 0.1f});
         }},
        {"shuffle", 0.5f, 0.6f,
         [](Synth& s) {
             // A decay of 0 means hold, so the slow attack and release alone shape the swell. The
             // second layer sweeps its cut-off the other way.
             s.Noise(0, 0.5f, 300, 5000, 1.0f, {0.2f, 0.0f, 0.25f});
             s.Noise(0.1f, 0.35f, 5000, 500, 0.5f, {0.1f, 0.0f, 0.2f});
         }},
        {"tornado", 0.8f, 0.6f,
         [](Synth& s) {
             // Gusts last 0.3 s but start 0.15 s apart, so each rises while the one before fades.
             // The last ends at 0.75 s, inside the 0.8 s buffer.
             for (int i = 0; i < 4; ++i)
                 s.Noise(0.15f * i, 0.3f, 400, 4000, 0.7f, {0.12f, 0.0f, 0.15f});
             s.Tone(0, 0.8f, 200, 600, 0.2f, Wave::Triangle, {0.2f, 0.0f, 0.3f});
         }},
        {"picker", 0.35f, 0.5f,
         [](Synth& s) {
             const int notes[] = {91, 96, 93, 98};
             for (int i = 0; i < 4; ++i)
                 s.Bell(0.06f * i, 0.15f, Note(notes[i]), 0.5f, 1.5f, 1.0f, 0.05f);
         }},
        {"powerup_select", 0.16f, 0.5f,
         [](Synth& s) {
             s.Tone(0, 0.16f, 500, 1200, 1.0f, Wave::Triangle, {0.004f, 0.0f, 0.06f});
         }},
        {"powerup_cancel", 0.16f, 0.5f,
         [](Synth& s) {
             // Same envelope and wave as powerup_select, but the pitch falls instead of rising,
             // which is what tells the two apart.
             s.Tone(0, 0.16f, 900, 380, 1.0f, Wave::Triangle, {0.004f, 0.0f, 0.06f});
         }},
        {"buy_energy", 0.28f, 0.5f,
         [](Synth& s) {
             s.Tone(0, 0.08f, Note(83), Note(83), 0.6f, Wave::Square, {0.002f, 0.05f, 0.01f});
             s.Tone(0.07f, 0.21f, Note(88), Note(88), 0.6f, Wave::Square, {0.002f, 0.08f, 0.05f});
         }},
        {"energy_receive", 0.55f, 0.55f,
         [](Synth& s) {
             s.Tone(0, 0.55f, 400, 1600, 0.5f, Wave::Sine, {0.05f, 0.0f, 0.2f});
             // The bells climb in whole tones, from note 84 to 92. The last one starts at 0.32 s
             // and ends at 0.52 s, before the buffer does.
             for (int i = 0; i < 5; ++i)
                 s.Bell(0.08f * i, 0.2f, Note(84 + 2 * i), 0.3f, 2.0f, 1.0f, 0.06f);
         }},
        {"win_jingle", 1.6f, 0.65f,
         [](Synth& s) {
             const int melody[] = {72, 76, 79, 84, 83, 84};
             const float at[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.75f, 0.9f};
             for (int i = 0; i < 6; ++i) {
                 // The final note starts at 0.9 s and lasts 0.7 s, filling the 1.6 s exactly. A
                 // longer one would be cut before its release finished.
                 const float len = i == 5 ? 0.7f : 0.3f;
                 s.Tone(at[i], len, Note(melody[i]), Note(melody[i]), 0.5f, Wave::Triangle,
                        {0.005f, 0.25f, 0.05f});
                 s.Bell(at[i], len, Note(melody[i] + 12), 0.15f, 2.0f, 1.0f, 0.15f);
             }
             // A C major chord that enters with the final melody note and ends with it.
             const int chord[] = {60, 64, 67};
             for (int n : chord)
                 s.Tone(0.9f, 0.7f, Note(n), Note(n), 0.25f, Wave::Sine, {0.02f, 0.4f, 0.2f});
         }},
        {"defeat_jingle", 1.6f, 0.6f,
         [](Synth& s) {
             const int melody[] = {67, 63, 60, 55};
             for (int i = 0; i < 4; ++i) {
                 const float len = i == 3 ? 0.8f : 0.35f;
                 // Only the last note bends, sagging by 3 percent: note 55 slides from 196 Hz to
                 // about 190 Hz.
                 s.Tone(0.25f * i, len, Note(melody[i]), Note(melody[i]) * (i == 3 ? 0.97f : 1.0f), 0.55f,
                        Wave::Triangle, {0.01f, 0.3f, 0.1f});
             }
         }},
    };
    return sounds;
}

// The loop: Cmaj7 - Am7 - Fmaj7 - G6, two seconds each, a soft pad with a gentle bell arpeggio on top.
// Notes that ring past the end are wrapped to the start, so the last bar flows into the first.
void Music(Synth& s) {
    // MIDI notes, one row per bar. The first entry must be the root, because the bass line below
    // is taken from it.
    const int chords[4][4] = {{48, 55, 59, 64}, {45, 52, 55, 60}, {41, 48, 52, 57}, {43, 50, 52, 59}};
    // Four bars of 2 s must equal the 8 s buffer made in main, or the wrapped tails would land off
    // the beat.
    const float bar = 2.0f;
    for (int c = 0; c < 4; ++c) {
        const float at = bar * c;
        for (int n : chords[c]) {
            // The extra 0.4 s overlaps the next chord, so one fades out as the other fades in. In
            // the last bar it ends at 8.4 s, which wraps to 0.4 s.
            s.Tone(at, bar + 0.4f, Note(n), Note(n), 0.16f, Wave::Sine, {0.35f, 0.0f, 0.5f}, true);
            // A second layer 0.3 percent sharp beats slowly against the first, about 0.4 times a
            // second at note 48.
            s.Tone(at, bar + 0.4f, Note(n) * 1.003f, Note(n) * 1.003f, 0.05f, Wave::Triangle,
                   {0.4f, 0.0f, 0.5f}, true);
        }
        s.Tone(at, bar, Note(chords[c][0] - 12), Note(chords[c][0] - 12), 0.22f, Wave::Sine,
               {0.05f, 1.2f, 0.3f}, true);
        // Indexes into the chord's four notes, not semitones, so each value must stay within 0 to
        // 3. Eight steps of 0.25 s fill one bar.
        const int arp[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int i = 0; i < 8; ++i) {
            const int n = chords[c][arp[i]] + 24;
            // Steps 0 and 4 are louder to mark the beat. The last bell starts at 7.75 s and rings
            // until 8.35 s, so it needs the wrap too.
            s.Bell(at + 0.25f * i, 0.6f, Note(n), i % 4 == 0 ? 0.11f : 0.07f, 2.0f, 0.8f, 0.25f, true);
        }
    }
}

// Reports a failure and returns false rather than stopping the run, leaving main free to try the
// remaining sounds.
bool Write(const std::filesystem::path& dir, const char* name, const Synth& s, float peak) {
    engine::PcmData pcm{s.Render(peak), s.Rate(), 1};
    std::string error;
    const auto path = dir / (std::string(name) + ".wav");
    if (!engine::WavFile::Write(path, pcm, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return false;
    }
    std::printf("%s  %.2f s\n", path.string().c_str(), static_cast<double>(s.Frames()) / s.Rate());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A leading dash is refused so that a mistyped option does not become a folder name. Bad usage
    // exits with 2, a failed folder or file with 1.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The return value of create_directories is also false when the folder already exists, so only
    // the error code shows a real failure.
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = true;
    for (const Sound& sound : Sounds()) {
        // A fresh Synth per sound restarts the noise from the same seed, so adding or reordering
        // entries leaves the other files unchanged.
        Synth s(kRate, sound.seconds);
        sound.make(s);
        // Write stands on the left of && so that it still runs after an earlier failure; swapped,
        // the first error would skip every later file.
        ok = Write(dir, sound.name, s, sound.peak) && ok;
    }
    Synth music(kRate, 8.0f);
    Music(music);
    ok = Write(dir, "music_loop", music, 0.5f) && ok;
    return ok ? 0 : 1;
}
