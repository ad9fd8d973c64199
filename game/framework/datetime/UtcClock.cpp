/*
 * Supplies the current time from one replaceable source shared by the whole program, falling back
 * to the engine's clock while that source is empty.
 */
#include "game/framework/datetime/UtcClock.h"

#include "engine/device/Clock.h"
#include "engine/time/Time.h"

namespace Zanto {
namespace {
// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
UtcClock::Source& CurrentSource() {
    static UtcClock::Source source;
    return source;
}
} // namespace

UtcClock::TimePoint UtcClock::Now() {
    const Source& source = CurrentSource();
    return source ? source() : engine::Clock::Now();
}

void UtcClock::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

void UtcClock::ResetSource() {
    CurrentSource() = nullptr;
}

void UtcClock::FollowEngineClock(TimePoint start) {
    SetSource([start] {
        const auto elapsed = std::chrono::duration<double>(engine::Time::RealtimeSinceStartup());
        return start + std::chrono::duration_cast<TimePoint::duration>(elapsed);
    });
}

UtcClock::Scoped::Scoped(Source source) {
    SetSource(std::move(source));
}

UtcClock::Scoped::~Scoped() {
    // Returns to the engine clock, not to a source set before.
    ResetSource();
}

} // namespace Zanto
