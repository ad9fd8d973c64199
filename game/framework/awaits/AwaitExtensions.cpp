#include "game/framework/awaits/AwaitExtensions.h"

#include <cmath>
#include <utility>

namespace Zanto {
namespace {

// About 285,000 years: far beyond any wait, and exact in a double.
constexpr double kLongestWait = 9.0e15;

engine::Task<> DelayThenCall(engine::Delay delay, std::function<void()> callback) {
    co_await delay;
    if (callback) callback();
}

} // namespace

std::int64_t AwaitExtensions::RoundMilliseconds(double milliseconds) {
    if (std::isnan(milliseconds)) return 0;
    const double rounded = std::round(milliseconds); // halves away from zero
    if (rounded >= kLongestWait) return static_cast<std::int64_t>(kLongestWait);
    if (rounded <= -kLongestWait) return -static_cast<std::int64_t>(kLongestWait);
    return static_cast<std::int64_t>(rounded);
}

engine::Delay AwaitExtensions::FromMilliseconds(std::int64_t milliseconds) {
    return engine::Delay(static_cast<double>(milliseconds) / 1000.0);
}

// Float values are scaled in float: 0.0005f * 1000 is exactly the half the designer wrote, where the
// double product of the float would fall a hair short of it for some values.
engine::Delay AwaitExtensions::Seconds(float value) {
    return FromMilliseconds(RoundMilliseconds(value * 1000.0f));
}
engine::Delay AwaitExtensions::Seconds(int value) {
    return FromMilliseconds(static_cast<std::int64_t>(value) * 1000);
}
engine::Delay AwaitExtensions::Minutes(float value) {
    return FromMilliseconds(RoundMilliseconds(value * 60000.0f));
}
engine::Delay AwaitExtensions::Minutes(int value) {
    return FromMilliseconds(static_cast<std::int64_t>(value) * 60000);
}
engine::Delay AwaitExtensions::Milliseconds(float value) {
    return FromMilliseconds(RoundMilliseconds(value));
}
engine::Delay AwaitExtensions::Milliseconds(int value) {
    return FromMilliseconds(value);
}

void AwaitExtensions::DelayCallback(float value, std::function<void()> callback) {
    DelayThenCall(Seconds(value), std::move(callback)).Forget();
}

} // namespace Zanto
