/*
 * Builds one replay with known contents, turns it into bytes, and checks that parsing gives back
 * the same replay or refuses the bytes with a reason. The tests start from the same sample and
 * damage it at one of two levels. Edits to the bytes are caught by the checksum unless they are
 * resealed, while edits to the object before Serialize carry a valid checksum and so reach the
 * checks on the values themselves. No state passes from one test to the next.
 */
#include "platform/Replay.h"

#include "engine/StableHash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Frame
{
namespace
{

// Gives many fields a value other than their likely default, so that a field dropped on the way
// through the bytes shows up as a difference.
Replay Sample()
{
    Replay replay;
    replay.gameVersion = "0.1";
    replay.contentHash = 0x1234567890abcdefull;
    replay.level = 3;
    replay.seed = 99;
    replay.recordedAt = 1700000000;
    replay.settings = {{"speed", "100"}};
    replay.carry.dt = 0.004f;
    replay.carry.pauseCooldown = 0.2f;
    replay.carry.padButtonsChanged = true;
    replay.carry.padPreviousButtons = 0x1000;
    replay.before.SetKey(0x39, true);
    ReplayFrame frame;
    // The key flips every 25 passes, and passes 401, 601 and 651 add three more changes, so the
    // 700 frames form 32 stretches of equal input. Pass 400 loses focus for a single pass, which
    // gives a run of length one.
    for (int pass = 1; pass <= 700; ++pass)
    {
        frame.SetKey(0x20, pass % 50 < 25);
        frame.mouseX = pass < 100 ? 0.0f : -12.5f;
        frame.padConnected = pass > 600;
        frame.pad.thumbLX = pass > 650 ? -32768 : 0;
        frame.focus = pass == 400 ? ReplayFrame::FocusLost : ReplayFrame::FocusKept;
        replay.Add(frame);
        // The extra test for pass 700 adds a closing checkpoint off the interval. The round trip
        // expects three in all, at passes 300, 600 and 700.
        if (pass % Replay::CheckpointInterval == 0 || pass == 700)
            replay.checkpoints.push_back(
                {uint32_t(pass), uint64_t(pass) * 7, 40, 1200.0, pass * 0.016, 1, 2, 3});
    }
    replay.outcome = Replay::Cleared;
    replay.nextState = 4;
    replay.score = 1234.0;
    return replay;
}

// Puts a valid checksum on edited bytes, as a hostile file would have.
std::string Resealed(std::string bytes)
{
    // The last 8 bytes hold the hash of all that comes before them, lowest byte first. The input
    // must be at least 8 bytes long, or the subtraction wraps around.
    StableHash hash;
    hash.Bytes(bytes.data(), bytes.size() - 8);
    for (int i = 0; i < 8; ++i)
        bytes[bytes.size() - 8 + i] = char(hash.value >> (8 * i));
    return bytes;
}

TEST(ReplayTest, RoundTripsEveryFieldAndStaysSmall)
{
    const Replay replay = Sample();
    const std::string bytes = replay.Serialize();
    EXPECT_LT(bytes.size(), 1200u) << "runs keep 700 passes of input small";
    std::string error;
    std::optional<Replay> back = Replay::Parse(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->gameVersion, "0.1");
    EXPECT_EQ(back->contentHash, replay.contentHash);
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->seed, 99u);
    EXPECT_EQ(back->recordedAt, 1700000000);
    EXPECT_EQ(back->settings, replay.settings);
    EXPECT_EQ(back->carry.dt, 0.004f);
    EXPECT_EQ(back->carry.pauseCooldown, 0.2f);
    EXPECT_TRUE(back->carry.padButtonsChanged);
    EXPECT_EQ(back->carry.padPreviousButtons, 0x1000);
    EXPECT_TRUE(back->before.KeyDown(0x39));
    EXPECT_EQ(back->Passes(), 700u);
    ASSERT_EQ(back->runs.size(), replay.runs.size());
    for (size_t i = 0; i < replay.runs.size(); ++i)
    {
        EXPECT_EQ(back->runs[i].length, replay.runs[i].length) << i;
        EXPECT_TRUE(back->runs[i].frame == replay.runs[i].frame) << i;
    }
    ASSERT_EQ(back->checkpoints.size(), 3u);
    EXPECT_EQ(back->checkpoints[2].pass, 700u);
    EXPECT_EQ(back->checkpoints[1].hash, 600u * 7);
    EXPECT_EQ(back->outcome, Replay::Cleared);
    EXPECT_EQ(back->nextState, 4);
    // Writing the parsed replay again must give identical bytes, which also covers fields not
    // compared above, such as the score.
    EXPECT_EQ(back->Serialize(), bytes);
}

TEST(ReplayTest, EveryTruncationAndEveryFlippedByteIsRefused)
{
    const std::string bytes = Sample().Serialize();
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        std::string error;
        EXPECT_FALSE(Replay::Parse(bytes.substr(0, size), &error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    // One bit is flipped at each position, the checksum's own bytes included. Parse must also cope
    // with a null error pointer.
    for (size_t at = 0; at < bytes.size(); ++at)
    {
        std::string damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x10);
        EXPECT_FALSE(Replay::Parse(damaged, nullptr)) << at;
    }
}

TEST(ReplayTest, ForeignAndHostileFilesAreRefusedWithAReason)
{
    const std::string good = Sample().Serialize();
    const size_t header = std::strlen("DUSKFOLD-REPLAY\n");
    std::string newer = good;
    newer[header] = 2;
    std::string badLevel = good;
    // Version text "0.1" (a length byte and three), then the content hash, then the level.
    badLevel[header + 4 + 4 + 8] = 9;
    // The resealed cases get past the checksum and reach the later checks. Plain "extra" at the
    // end stops at "damaged", while an "x" put before a fresh checksum is reported as unexpected
    // bytes. The oversized case lacks the opening text too, so its reason shows that size is
    // tested first.
    const struct
    {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "not a Duskfold replay"},
        {"\x89PNG\r\n\x1a\n and then an image", "not a Duskfold replay"},
        {"DUSKFOLD-REPLAY\n", "truncated"},
        {Resealed(newer), "replay format 2, this game reads format 1"},
        {Resealed(badLevel), "level 9 is not one of the game's levels"},
        {good + "extra", "damaged"},
        {Resealed(good.substr(0, good.size() - 8) + "x" + good.substr(good.size() - 8)),
         "unexpected bytes after the checkpoints"},
        {std::string(Replay::MaxFileBytes + 1, 'D'), "too large to be a replay"},
    };
    for (const auto& c : cases)
    {
        std::string error;
        EXPECT_FALSE(Replay::Parse(c.bytes, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ReplayTest, HostileCountsAndNumbersAreRefused)
{
    Replay replay = Sample();
    replay.runs[0].frame.mouseX = NAN;
    EXPECT_FALSE(Replay::Parse(replay.Serialize(), nullptr)) << "a pointer that is not a number";

    replay = Sample();
    replay.carry.dt = 0.0f;
    EXPECT_FALSE(Replay::Parse(replay.Serialize(), nullptr)) << "a step of zero never ends";

    replay = Sample();
    std::swap(replay.checkpoints[0], replay.checkpoints[1]);
    std::string error;
    EXPECT_FALSE(Replay::Parse(replay.Serialize(), &error));
    EXPECT_EQ(error, "checkpoints out of order");

    replay = Sample();
    // Pass 701 lies beyond the 700 recorded passes and gets the same error as a swapped pair.
    replay.checkpoints.push_back({701, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Replay::Parse(replay.Serialize(), &error));
    EXPECT_EQ(error, "checkpoints out of order");
}

} // namespace
} // namespace Frame
