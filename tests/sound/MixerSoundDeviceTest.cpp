/*
 * Plays samples through the real MixerSoundDevice and checks what it puts out and what it keeps in
 * memory. The DiskFixture tests choose an output file, open a device, play, close it, and then
 * read the raw file back and measure from its first non-silent frame. The remaining tests use a
 * driver name that does not exist, or SDL's dummy driver, to check start-up failure, decoding and
 * the release of music. The driver and file are passed through environment variables, so they must
 * be set before Init.
 */
#include "TestAudio.h"

#include "sound/SoundManager.h"
#include "sound/SoundSample.h"
#include "sound/mixer/MixerSoundDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;

void Wait(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The real mixer writing its output to a raw file through SDL's disk audio driver, which
// consumes audio at the real-time rate.
struct DiskFixture : ::testing::Test
{
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's files;
        // the folder is emptied first in case an earlier process had the same id.
        dir = fs::temp_directory_path() / ("duskfold-mixer-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("SDL_AUDIODRIVER", "disk", 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A fresh output file for the next device opened.
    std::string NextOutput()
    {
        // The counter is raised before use, giving out1.raw, out2.raw and so on, so a test that
        // opens several devices does not overwrite its earlier output.
        std::string path = (dir / ("out" + std::to_string(++outputs) + ".raw")).string();
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        return path;
    }
    std::string Wav(const std::string& name, const std::vector<int16_t>& data)
    {
        std::string path = (dir / name).string();
        // EXPECT is used because a fatal ASSERT returns without a value, which does not compile in
        // a function returning a string.
        EXPECT_TRUE(TestAudio::WriteWav(path, data));
        return path;
    }

    fs::path dir;
    int outputs = 0;
};

TEST_F(DiskFixture, NativeRatePlaysUnchangedAndVolumesClamp)
{
    std::vector<int16_t> tone = TestAudio::Tone(0.3, 441.0, 0.5);
    std::string wav = Wav("tone.wav", tone);
    std::string out = NextOutput();
    {
        MixerSoundDevice device;
        ASSERT_TRUE(device.Init(44100, 32));
        SoundSample* sample = device.LoadSample(3, wav);
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->index, 3);
        // Below the scale is silence, not "leave as it was"; above it is full volume.
        device.SetVolume(5, 255);
        // The channel is set to full volume first, so a negative value that was ignored would
        // leave the tone playing here and double it with channel 2.
        device.SetVolume(5, -5);
        device.PlaySound(5, sample);
        device.SetFrequency(5, 44100);
        device.SetVolume(2, 1000);
        device.PlaySound(2, sample);
        device.SetFrequency(2, 44100);
        // Twice the length of the tone, which leaves time for the driver to start and for the
        // silence checked after it.
        Wait(0.6);
        device.Close();
    }
    std::vector<int16_t> mixed = TestAudio::ReadRaw(out);
    long first = TestAudio::FirstSoundFrame(mixed);
    ASSERT_GE(first, 0) << "nothing was heard";
    // The tone may itself begin with zero samples, so its own first sounding frame is subtracted
    // to line the two up. If the tone first sounds at frame 1 and the mix at frame 1025, the
    // offset is 1024 frames, or 2048 samples.
    long sourceFirst = TestAudio::FirstSoundFrame(tone);
    size_t offset = size_t(first - sourceFirst) * 2;
    // Keeps the comparison below from reading past the end when the output was cut short.
    ASSERT_LE(offset + tone.size(), mixed.size());
    size_t mismatches = 0;
    for (size_t i = 0; i < tone.size(); ++i)
        mismatches += mixed[offset + i] != tone[i];
    EXPECT_EQ(mismatches, 0u) << "a native-rate sample at full volume must pass unchanged";
    for (size_t i = offset + tone.size(); i < mixed.size(); ++i)
        ASSERT_EQ(mixed[i], 0) << "sound after the sample ended";
}

// Sign changes of the left channel from frame `from` on: a tone keeps its count of them at
// any playback rate, so this tells "all of the sample came out" without timing.
long Crossings(const std::vector<int16_t>& stereo, long from)
{
    long count = 0;
    // Zero means that no sign has been seen yet, so the first non-zero sample is not counted as a
    // change.
    int previous = 0;
    // Samples alternate left and right, so frame n starts at index 2n and steps of two stay on the
    // left channel.
    for (size_t i = size_t(from) * 2; i < stereo.size(); i += 2)
    {
        // Zero samples leave the previous sign alone, so the run +, 0, - counts as one crossing
        // and +, 0, + as none.
        int sign = stereo[i] > 0 ? 1 : stereo[i] < 0 ? -1 : 0;
        if (sign != 0 && previous != 0 && sign != previous)
            ++count;
        if (sign != 0)
            previous = sign;
    }
    return count;
}

// Waits until the disk driver has written `seconds` of audio past the first sound. The driver
// writes at the real-time rate only while its thread gets the processor, so on a loaded
// machine this waits longer instead of cutting the output short.
void WaitUntilHeard(const std::string& path, double seconds)
{
    // Gives up after 2000 tries, at least 20 s, and returns without reporting it; the caller's own
    // measurements have to notice.
    for (int i = 0; i < 2000; ++i)
    {
        std::vector<int16_t> mixed = TestAudio::ReadRaw(path);
        long first = TestAudio::FirstSoundFrame(mixed);
        // Two samples make a frame. With 30870 frames written and the first sound at 4410, the
        // rest is 26460 / 44100 = 0.6 s.
        if (first >= 0 && double(mixed.size() / 2 - size_t(first)) / 44100.0 >= seconds)
            return;
        Wait(0.01);
    }
}

// Where the last non-silent frame is, from `first`.
long LastSoundFrame(const std::vector<int16_t>& stereo, long first)
{
    long last = first;
    // This looks at both channels, so the index is halved to get the frame: sample 7 belongs to
    // frame 3. If nothing sounds later, the result is the first frame itself.
    for (size_t i = size_t(first) * 2; i < stereo.size(); ++i)
        if (stereo[i] != 0)
            last = long(i / 2);
    return last;
}

TEST_F(DiskFixture, OtherRatesChangeSpeedAndPitch)
{
    if (!TestAudio::HaveTool("sox"))
        GTEST_SKIP() << "sox is not installed";
    std::vector<int16_t> tone = TestAudio::Tone(0.4, 441.0, 0.5);
    std::string wav = Wav("tone.wav", tone);
    // A tone crosses zero twice per cycle, so 441 Hz for 0.4 s gives about 352 changes, whatever
    // rate it is played at.
    const long toneCrossings = Crossings(tone, 0);
    struct Case
    {
        int hz;
        double pitch;
        double seconds;
    };
    // At 88200 the 0.4 s tone takes half the time and sounds at 2 * 441 = 882 Hz; at 22050 it
    // takes twice the time at half the pitch.
    for (const Case& c : {Case{88200, 882.0, 0.2}, Case{22050, 220.5, 0.8}})
    {
        std::string out = NextOutput();
        {
            MixerSoundDevice device;
            ASSERT_TRUE(device.Init(44100, 32));
            SoundSample* sample = device.LoadSample(0, wav);
            ASSERT_NE(sample, nullptr);
            device.SetVolume(7, 255);
            device.PlaySound(7, sample);
            device.SetFrequency(7, c.hz);
            // The extra 0.3 s would let a sample that wrongly repeats show up as more crossings
            // and a later last frame.
            WaitUntilHeard(out, c.seconds + 0.3);
            device.Close();
        }
        std::vector<int16_t> mixed = TestAudio::ReadRaw(out);
        long first = TestAudio::FirstSoundFrame(mixed);
        ASSERT_GE(first, 0) << c.hz;
        long last = LastSoundFrame(mixed, first);
        // The whole sample, once; it may start at the native rate for a mixing block at most.
        EXPECT_NEAR(double(Crossings(mixed, first)), double(toneCrossings), toneCrossings * 0.1) << c.hz;
        EXPECT_NEAR(double(last - first) / 44100.0, c.seconds, 0.06) << c.hz;
        // Pitch is measured over the middle half of the sound, away from its end and from any
        // opening block at the native rate.
        double start = double(first) / 44100.0 + c.seconds * 0.25;
        double pitch = TestAudio::SoxStat(out, start, c.seconds * 0.5, "", "Rough frequency");
        EXPECT_NEAR(pitch, c.pitch, c.pitch * 0.03) << c.hz;
    }

    // A rate change in mid-play goes on from where the sample was: a while at the native rate,
    // then the rest twice as fast, so it ends sooner than 0.4 s and higher.
    std::string out = NextOutput();
    {
        MixerSoundDevice device;
        ASSERT_TRUE(device.Init(44100, 32));
        SoundSample* sample = device.LoadSample(0, wav);
        device.SetVolume(7, 255);
        device.PlaySound(7, sample);
        // The rate may change only once the tone is sounding and before its 0.4 s are over, so
        // this waits on the output instead of on the clock.
        WaitUntilHeard(out, 0.1);
        device.SetFrequency(7, 88200);
        WaitUntilHeard(out, 0.6);
        device.Close();
    }
    std::vector<int16_t> mixed = TestAudio::ReadRaw(out);
    long first = TestAudio::FirstSoundFrame(mixed);
    ASSERT_GE(first, 0);
    long last = LastSoundFrame(mixed, first);
    EXPECT_NEAR(double(Crossings(mixed, first)), double(toneCrossings), toneCrossings * 0.1);
    double seconds = double(last - first) / 44100.0;
    // Twice the speed from the start would take 0.2 s and no change 0.4 s. A change after 0.1 s
    // gives 0.1 + 0.3 / 2 = 0.25 s, and the upper bound leaves room for a change as late as 0.34
    // s.
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 0.37);
    double end = double(last) / 44100.0;
    // The window covers the last moments of the tone, which must already be at the doubled rate.
    EXPECT_NEAR(TestAudio::SoxStat(out, end - 0.06, 0.05, "", "Rough frequency"), 882.0,
                882.0 * 0.03);
}

TEST_F(DiskFixture, PausedChannelsHoldTheirPlace)
{
    std::vector<int16_t> tone = TestAudio::Tone(0.3, 441.0, 0.5);
    std::string wav = Wav("tone.wav", tone);
    std::string out = NextOutput();
    {
        MixerSoundDevice device;
        ASSERT_TRUE(device.Init(44100, 32));
        SoundSample* sample = device.LoadSample(0, wav);
        device.SetVolume(4, 255);
        device.PlaySound(4, sample);
        // Shorter than the 0.3 s tone, so the pause falls while part of it is still to come.
        Wait(0.1);
        device.SetPaused(4, true);
        Wait(0.3);
        device.SetPaused(4, false);
        Wait(0.5);
        device.Close();
    }
    std::vector<int16_t> mixed = TestAudio::ReadRaw(out);
    long first = TestAudio::FirstSoundFrame(mixed);
    ASSERT_GE(first, 0);
    // The tone's frames all come out, in order, with a gap of silence somewhere in them.
    size_t heard = 0, gap = 0, longestGap = 0;
    for (size_t i = size_t(first) * 2; i < mixed.size(); i += 2)
    {
        if (mixed[i] != 0)
        {
            ++heard;
            gap = 0;
        }
        else if (heard < tone.size() / 2 - 10)
            longestGap = std::max(longestGap, ++gap);
    }
    // The tone has zero samples of its own, which the loop above does not count as heard, so they
    // are left out here as well.
    size_t sounding = 0;
    for (size_t i = 0; i < tone.size(); i += 2)
        sounding += tone[i] != 0;
    EXPECT_NEAR(double(heard), double(sounding), 50.0);
    EXPECT_GT(double(longestGap) / 44100.0, 0.2);
}

TEST(MixerSoundDevice, NoAudioDeviceRunsSilentAndSaysSoOnce)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    MixerSoundDevice first;
    EXPECT_FALSE(first.Init(44100, 32));
    // A second device fails in the same way, to show that the message is given once for both and
    // not once per device.
    MixerSoundDevice second;
    EXPECT_FALSE(second.Init(44100, 32));
    std::string said = ::testing::internal::GetCapturedStderr();
    size_t at = said.find("without sound");
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("without sound", at + 1), std::string::npos) << said;

    // Every call is harmless and loads give nothing.
    std::string source = std::string(DUSKFOLD_SOURCE_DIR) + "/content/SFX/Menu_Zoom01.wav";
    // This is a file from the content folder, so the null result comes from the device that did
    // not start and not from a bad path.
    EXPECT_EQ(first.LoadSample(0, source), nullptr);
    first.SetSampleMode(nullptr, 1);
    first.PlaySound(2, nullptr);
    first.StopSound(2);
    first.SetVolume(2, 100);
    first.SetFrequency(2, 22050);
    first.SetPaused(2, true);
    first.FreeSample(nullptr);
    first.Close();
}

TEST(MixerSoundDevice, DecodesEveryContentFileAndRefusesBadOnes)
{
    // The last argument makes setenv replace the driver name an earlier test may have left in this
    // process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path previous = fs::current_path();
    // The manager opens its files by relative names such as SFX/..., so the content folder has to
    // be the current one.
    fs::current_path(fs::path(DUSKFOLD_SOURCE_DIR) / "content");
    // The manager deletes the device it is given, so this pointer may be used only inside the
    // block below.
    auto* device = new MixerSoundDevice();
    {
        SoundManager sound(device);
        sound.Initialize();
        EXPECT_NE(sound.playerShot.sample, nullptr);
        for (const SoundEffect& hit : sound.hits)
            EXPECT_NE(hit.sample, nullptr);
        for (const SoundEffect& explosion : sound.explosions)
            EXPECT_NE(explosion.sample, nullptr);
        for (const MusicTrack& track : sound.humanTracks)
            EXPECT_NE(track.sample, nullptr);
        for (const MusicTrack& track : sound.alienTracks)
            EXPECT_NE(track.sample, nullptr);
        EXPECT_NE(sound.menuTrack.sample, nullptr);
        EXPECT_NE(sound.spareTrack.sample, nullptr);
        EXPECT_NE(sound.victoryTrack.sample, nullptr);
        EXPECT_NE(sound.alarm.sample, nullptr);
        EXPECT_NE(sound.menuExtra.sample, nullptr);

        // Music decodes when it first plays; every shipped track must.
        std::vector<MusicTrack*> tracks = {&sound.menuTrack, &sound.spareTrack,
                                           &sound.victoryTrack};
        for (int level = 0; level < 5; ++level)
        {
            tracks.push_back(&sound.humanTracks[level]);
            tracks.push_back(&sound.alienTracks[level]);
        }
        for (MusicTrack* track : tracks)
        {
            // The count is taken afresh for each track, and each track is stopped again
            // afterwards, so growth can come only from the track just played.
            const size_t before = device->DecodedBytes();
            device->PlaySound(0, track->sample);
            EXPECT_GT(device->DecodedBytes(), before) << "track in slot " << track->sample->index;
            device->StopSound(0);
        }

        fs::path bad = fs::temp_directory_path() / ("duskfold-bad-" + std::to_string(::getpid()));
        std::ofstream(bad) << "RIFF, but nothing after it";
        EXPECT_EQ(device->LoadSample(50, bad.string()), nullptr);
        EXPECT_EQ(device->LoadSample(51, "SFX/No such file.wav"), nullptr);
        fs::remove(bad);
    }
    fs::current_path(previous);
}

TEST(MixerSoundDevice, MusicIsDecodedWhenPlayedAndDroppedWhenNoChannelHoldsIt)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string music = std::string(DUSKFOLD_SOURCE_DIR) + "/content/Music/";
    MixerSoundDevice device;
    ASSERT_TRUE(device.Init(44100, 32));
    SoundSample* first = device.LoadSample(40, music + "1a - Rock And A Hard Place.mp3");
    SoundSample* second = device.LoadSample(41, music + "1h - Nose for Trouble.mp3");
    SoundSample* effect =
        device.LoadSample(0, std::string(DUSKFOLD_SOURCE_DIR) + "/content/SFX/Menu_Zoom01.wav");
    ASSERT_TRUE(first && second && effect);
    // Neither music track has been played yet, so this is the baseline that the later music
    // figures are measured against.
    const size_t effects = device.DecodedBytes();
    EXPECT_GT(effects, 0u) << "effects are decoded at once";

    device.PlaySound(0, first);
    const size_t one = device.DecodedBytes() - effects;
    // 30 s at 44100 frames of 4 bytes is about 5.3 million bytes, so the limit is a loose one that
    // still rules out a track left undecoded.
    EXPECT_GT(one, 1000000u) << "about 30 s of 16-bit stereo";
    // A second channel on the same sample shares the decoded data, so the total must not grow.
    device.PlaySound(1, first);
    device.PlaySound(0, first); // a restart keeps it
    EXPECT_EQ(device.DecodedBytes(), effects + one);
    device.PlaySound(0, second);
    EXPECT_GT(device.DecodedBytes(), effects + one) << "channel 1 still plays the first";
    // Channel 1 was the last to hold the first track, so only the second should be left, and its
    // size differs.
    device.StopSound(1);
    const size_t two = device.DecodedBytes() - effects;
    EXPECT_NE(two, one);
    // The effect was decoded when it was loaded, so it adds nothing here while the second track,
    // now on no channel, is dropped.
    device.PlaySound(0, effect);
    EXPECT_EQ(device.DecodedBytes(), effects);
    device.PlaySound(0, first);
    EXPECT_EQ(device.DecodedBytes(), effects + one) << "decoded again when it comes back";

    // A file that only looks like MP3 loads, stays silent and is told once when it is played.
    fs::path bad =
        fs::temp_directory_path() / ("duskfold-bad-" + std::to_string(::getpid()) + ".mp3");
    std::ofstream(bad, std::ios::binary) << "ID3 and nothing that decodes";
    SoundSample* broken = device.LoadSample(42, bad.string());
    ASSERT_NE(broken, nullptr);
    device.PlaySound(0, broken);
    // The failed decode adds no bytes, and taking over channel 0 released the first track, so the
    // total is back at the baseline.
    EXPECT_EQ(device.DecodedBytes(), effects);
    device.PlaySound(0, broken);
    fs::remove(bad);
    device.Close();
}

} // namespace
} // namespace Frame
