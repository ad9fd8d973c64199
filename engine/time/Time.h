#pragma once
// The game clock. Headless, time is virtual: the frame loop (or a test) says how long each frame was.

namespace engine {

class Time {
public:
    // Scaled frame delta; inside the fixed step it reads the fixed delta.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds since start, and real seconds since start.
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static float TimeScale();
    // Never below 0.
    static void SetTimeScale(float scale);
    static long FrameCount();

    // Driven by the World.
    static void BeginFrame(double unscaledDelta);
    static void EnterFixedStep();
    static void LeaveFixedStep();
    static void Reset();
    // The largest frame delta the clock accepts (a third of a second): a long stall (a breakpoint, a
    // dragged window) must not be replayed as many seconds of game time in one frame.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

private:
    struct State;
    static State& S();
};

} // namespace engine
