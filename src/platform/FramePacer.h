#pragma once

#include <chrono>

namespace Frame
{

// Holds presentation to one frame per period when the display gives no retrace wait.
class FramePacer
{
public:
    explicit FramePacer(double framesPerSecond);
    void Wait();

private:
    std::chrono::steady_clock::duration period;
    std::chrono::steady_clock::time_point deadline;
    bool started = false;
};

} // namespace Frame
