#include "platform/FramePacer.h"

#include <thread>

namespace Frame
{

FramePacer::FramePacer(double framesPerSecond, NowFunction nowFunction, SleepFunction sleepFunction)
    : period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / framesPerSecond))),
      now(nowFunction), sleep(sleepFunction)
{
}

void FramePacer::SetRate(double framesPerSecond)
{
    period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    started = false;
}

void FramePacer::SleepUntil(Clock::time_point until)
{
    std::this_thread::sleep_until(until);
}

void FramePacer::Wait()
{
    Clock::time_point current = now();
    if (!started)
    {
        started = true;
        deadline = current + period;
        return;
    }
    if (current < deadline)
    {
        sleep(deadline);
        deadline += period;
    }
    else
    {
        // A late frame starts a new schedule instead of letting the next ones catch up in a burst.
        deadline = current + period;
    }
}

} // namespace Frame
