#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Frame
{

FramePacer::FramePacer(double framesPerSecond)
    : period(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / framesPerSecond)))
{
}

void FramePacer::Wait()
{
    auto now = std::chrono::steady_clock::now();
    if (!started)
    {
        started = true;
        deadline = now + period;
        return;
    }
    if (now < deadline)
    {
        std::this_thread::sleep_until(deadline);
        now = std::chrono::steady_clock::now();
    }
    // A late frame starts a new schedule instead of letting the next ones catch up in a burst.
    deadline = std::max(deadline + period, now);
}

} // namespace Frame
