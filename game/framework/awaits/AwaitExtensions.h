#pragma once
// Awaitable delays in scaled game time for the game's asynchronous steps:
//
//     co_await AwaitExtensions::Seconds(0.25f);
//
// Each wait is rounded to the nearest millisecond (halves away from zero) and resumes at the task stage of
// a frame. A pause (time scale 0) freezes every pending delay; a faster scale shortens them.

#include "engine/async/Task.h"

#include <cstdint>
#include <functional>

namespace Zanto {

class AwaitExtensions {
public:
    AwaitExtensions() = delete;

    static engine::Delay Seconds(float value);
    static engine::Delay Seconds(int value);
    static engine::Delay Minutes(float value);
    static engine::Delay Minutes(int value);
    static engine::Delay Milliseconds(float value);
    static engine::Delay Milliseconds(int value);

    // Fire and forget: waits Seconds(value), then calls `callback` when it is set. A failure inside the
    // callback is logged by the task layer; the caller never sees it.
    static void DelayCallback(float value, std::function<void()> callback);

    // The whole milliseconds a wait of `milliseconds` is rounded to (not a number reads as 0).
    static std::int64_t RoundMilliseconds(double milliseconds);
    static engine::Delay FromMilliseconds(std::int64_t milliseconds);
};

} // namespace Zanto
