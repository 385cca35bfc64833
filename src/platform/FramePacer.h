#pragma once

#include <chrono>

namespace Frame
{

// Holds presentation to one frame per period when the display gives no retrace wait.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;
    using NowFunction = Clock::time_point (*)();
    using SleepFunction = void (*)(Clock::time_point until);

    explicit FramePacer(double framesPerSecond, NowFunction now = &Clock::now,
                        SleepFunction sleep = &SleepUntil);
    void Wait();
    // Changes the pace from the next frame on.
    void SetRate(double framesPerSecond);

    static void SleepUntil(Clock::time_point until);

private:
    Clock::duration period;
    Clock::time_point deadline;
    bool started = false;
    NowFunction now;
    SleepFunction sleep;
};

} // namespace Frame
