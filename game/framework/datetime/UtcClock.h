#pragma once
// The wall clock the game reads for real-world dates (timed grants, timestamps). Everything goes through
// here so tests can set the time, or tie it to the engine's virtual clock and step days in milliseconds.

#include <chrono>
#include <functional>

namespace Zanto {

class UtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    UtcClock() = delete;

    // The current UTC time: the engine's calendar clock (which tests may fix) unless a source is set.
    static TimePoint Now();

    // Replaces the engine clock; an empty source goes back to it.
    static void SetSource(Source source);
    static void ResetSource();
    // `start` plus the engine's real time since start-up: headless that is the harness's virtual clock,
    // so stepping frames moves the date along.
    static void FollowEngineClock(TimePoint start);

    // Sets a source for as long as it lives (tests).
    class Scoped {
    public:
        explicit Scoped(Source source);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
    };
};

} // namespace Zanto
