#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Frame
{
namespace
{

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

// A fake clock: each frame costs `work`, and sleeping jumps the clock forward.
Clock::time_point fakeNow;
void FakeSleep(Clock::time_point until)
{
    if (until > fakeNow)
        fakeNow = until;
}
Clock::time_point FakeNow() { return fakeNow; }

int PresentsInOneSecond(microseconds work)
{
    fakeNow = Clock::time_point();
    FramePacer pacer(62.5, &FakeNow, &FakeSleep);
    const Clock::time_point end = fakeNow + std::chrono::seconds(1);
    int presents = 0;
    for (;;)
    {
        fakeNow += work;
        pacer.Wait();
        if (fakeNow >= end)
            break;
        ++presents;
    }
    return presents;
}

TEST(FramePacer, NeverExceedsTheFixedStepRate)
{
    // From a frame that costs nothing (no retrace wait at all) to one just under the period.
    for (int work : {0, 100, 5000, 15900})
    {
        SCOPED_TRACE(work);
        int presents = PresentsInOneSecond(microseconds(work));
        EXPECT_LE(presents, 63);
        EXPECT_GE(presents, 62);
    }
}

TEST(FramePacer, SlowFramesAreNotFollowedByACatchUpBurst)
{
    fakeNow = Clock::time_point();
    FramePacer pacer(62.5, &FakeNow, &FakeSleep);
    pacer.Wait();
    fakeNow += std::chrono::milliseconds(100); // one long hitch
    pacer.Wait();
    std::vector<long> gaps;
    for (int i = 0; i < 5; ++i)
    {
        Clock::time_point before = fakeNow;
        pacer.Wait();
        gaps.push_back(long(std::chrono::duration_cast<microseconds>(fakeNow - before).count()));
    }
    for (long gap : gaps)
        EXPECT_EQ(gap, 16000);
}

} // namespace
} // namespace Frame
