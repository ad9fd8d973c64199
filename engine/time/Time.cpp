/*
 * Keeps one clock for the whole process in a function-local static. BeginFrame advances it once
 * per frame, and the fixed-step calls only switch what DeltaTime reports.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

struct Time::State {
    double unscaledDelta = 0.0;
    double scaledDelta = 0.0;
    double fixedDelta = 0.02;
    double time = 0.0;
    double realtime = 0.0;
    float scale = 1.0f;
    long frames = 0;
    bool inFixed = false;
};

Time::State& Time::S() {
    static State s;
    return s;
}

float Time::DeltaTime() {
    const State& s = S();
    return static_cast<float>(s.inFixed ? s.fixedDelta : s.scaledDelta);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(S().unscaledDelta); }
float Time::FixedDeltaTime() { return static_cast<float>(S().fixedDelta); }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or a negative step is ignored and the old one stays.
    if (seconds > 0.0f) S().fixedDelta = seconds;
}
double Time::TimeSinceStart() { return S().time; }
double Time::RealtimeSinceStartup() { return S().realtime; }
float Time::TimeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = std::max(0.0f, scale); }
long Time::FrameCount() { return S().frames; }

void Time::BeginFrame(double unscaledDelta) {
    State& s = S();
    // A 3 s stall counts as 0.25 s and a negative delta as 0. RealtimeSinceStartup adds up the
    // clamped value too.
    s.unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaxFrameDelta);
    // A new time scale therefore reaches the delta at the next BeginFrame.
    s.scaledDelta = s.unscaledDelta * s.scale;
    s.time += s.scaledDelta;
    s.realtime += s.unscaledDelta;
    ++s.frames;
}

void Time::EnterFixedStep() { S().inFixed = true; }
void Time::LeaveFixedStep() { S().inFixed = false; }
// Also puts the time scale and the fixed delta back to their defaults.
void Time::Reset() { S() = State{}; }

} // namespace engine
