#pragma once
// The sound backend. Two are offered:
//  - headless (the default, and what tests and `--headless` use): no device; playback advances on the
//    virtual clock (Time::RealtimeSinceStartup), so "is playing" ends when the clip would have ended;
//  - SDL: opens the default audio device and mixes every voice on SDL's audio callback.
// Playback runs on unscaled time in both: a paused game (time scale 0) does not freeze sounds already
// playing, as on the phone.

#include "engine/audio/VoiceMixer.h"

namespace engine {

enum class AudioBackendKind { Headless, Sdl };

class Audio {
public:
    // Selects the headless backend (closing the SDL device if one was open). Stops every voice.
    static void InitHeadless();
    // Opens the default SDL audio device. On failure logs why, falls back to headless and returns false.
    static bool InitSdl();
    // Closes the device and stops every voice. The app calls this before SDL_Quit.
    static void Shutdown();

    static AudioBackendKind Backend();
    // Output rate of the open device (the headless backend reports 44100).
    static int OutputFrequency();
    static VoiceMixer& Voices();
    // False only while the program is shutting down, after the sound state is gone.
    static bool Available();

    // Headless: brings playback up to the virtual clock. Sources call it before they read or change state,
    // so no frame hook is needed. Does nothing for the SDL backend, whose callback keeps time.
    static void Sync();
};

} // namespace engine
