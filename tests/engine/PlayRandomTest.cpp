/*
 * Compares PlayRandom with the C library's rand draw by draw, and checks that its state hash
 * depends on the numbers still to come.
 */
#include "engine/PlayRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Frame
{
namespace
{

TEST(PlayRandomTest, GivesTheCLibrarysSequenceForEverySeed)
{
    // Seeded runs recorded before play had its own generator keep their numbers.
    for (uint32_t seed : {0u, 1u, 2u, 42u, 4242u, 2147483647u, 2147483648u, 4294967295u})
    {
        PlayRandom random;
        random.Seed(seed);
        std::srand(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(random.Next(), std::rand()) << "seed " << seed << " draw " << i;
    }
}

TEST(PlayRandomTest, StateHashFollowsTheFutureNotTheHistory)
{
    PlayRandom a, b;
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.StateHash(), b.StateHash());
    a.Next();
    EXPECT_NE(a.StateHash(), b.StateHash());
    EXPECT_EQ(a.Draws(), 1u);
    // After the same single draw both generators have the same future, so their hashes agree
    // again.
    b.Next();
    EXPECT_EQ(a.StateHash(), b.StateHash());
    b.Seed(8);
    EXPECT_NE(a.StateHash(), b.StateHash());
    EXPECT_EQ(b.Draws(), 0u);
}

} // namespace
} // namespace Frame
