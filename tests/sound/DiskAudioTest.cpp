#include "TestAudio.h"

#include "engine/EventMessage.h"
#include "gameplay/GameLogic.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "sound/SoundManager.h"
#include "sound/mixer/MixerSoundDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each sound of the run is a tone of its own, so sox can pick each out of the mix with a
// band-pass.
constexpr double AlienHz = 300.0;
constexpr double HumanHz = 1500.0;
constexpr double ShiftHz = 800.0;
constexpr double ExplosionHz = 3000.0;
constexpr double ShotHz = 5000.0;

std::string Band(double hz)
{
    return std::to_string(int(hz - 100)) + "-" + std::to_string(int(hz + 100));
}

// A level start, a shot, an explosion and a switch to the alien side, played in real time
// through the real manager and mixer into SDL's disk audio driver, then measured with sox.
TEST(DiskAudio, LevelStartShotsExplosionAndSideSwitchAreHeard)
{
    if (!TestAudio::HaveTool("sox"))
        GTEST_SKIP() << "sox is not installed";
    fs::path dir = fs::temp_directory_path() / ("duskfold-disk-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "SFX");
    fs::create_directories(dir / "Music");
    auto music = [&](const char* name, double hz)
    {
        std::vector<int16_t> tone = TestAudio::Tone(6.0, hz, 0.5);
        std::string path = (dir / "Music" / name).string();
        // The decoder goes by content, not by name, so a WAV stands in when lame is missing.
        if (!TestAudio::WriteMp3(path, tone))
        {
            ASSERT_TRUE(TestAudio::WriteWav(path, tone));
        }
    };
    music("1a - Rock And A Hard Place.mp3", AlienHz);
    music("1h - Nose for Trouble.mp3", HumanHz);
    ASSERT_TRUE(TestAudio::WriteWav((dir / "SFX/EnergyRifle_Shot12.wav").string(),
                                    TestAudio::Tone(0.15, ShotHz, 0.5)));
    ASSERT_TRUE(TestAudio::WriteWav((dir / "SFX/Laser_ShrinkRayShot.wav").string(),
                                    TestAudio::Tone(0.3, ShiftHz, 0.5)));
    for (const char* n : {"01", "03", "04", "05", "06", "07"})
        ASSERT_TRUE(TestAudio::WriteWav(
            (dir / ("SFX/Explo_EnergyFireBall" + std::string(n) + ".wav")).string(),
            TestAudio::Tone(0.3, ExplosionHz, 0.5)));

    std::string out = (dir / "mix.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    fs::path previous = fs::current_path();
    fs::current_path(dir);

    GameLogic logic;
    GameObject shipObject;
    auto* shipTransform = new Transform();
    shipObject.AddComponent(ComponentTypeId::Transform, shipTransform);
    auto* shipBody = new Body();
    shipObject.AddComponent(ComponentTypeId::Body, shipBody);
    logic.player = shipBody;
    shipTransform->side = 1;

    double shotAt = 0, explosionAt = 0, switchAt = 0;
    {
        SoundManager sound(new MixerSoundDevice());
        sound.Initialize();
        ASSERT_NE(sound.alienTracks[0].sample, nullptr);
        ASSERT_NE(sound.humanTracks[0].sample, nullptr);
        auto send = [&](int code)
        {
            EventMessage message(MessageId::Event, code);
            sound.SendMessage(&message);
        };
        sound.SetStateMusic(1);
        Clock::time_point start = Clock::now();
        for (int frame = 0; frame < 270; ++frame)
        {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(16 * frame));
            double now = std::chrono::duration<double>(Clock::now() - start).count();
            if (frame == 60)
            {
                send(EventCode::PlayerFired);
                shotAt = now;
            }
            if (frame == 85)
            {
                send(EventCode::Explosion);
                explosionAt = now;
            }
            if (frame == 120)
            {
                shipTransform->side = 0;
                send(EventCode::WormholeShift);
                switchAt = now;
            }
            sound.Update(0.016f);
        }
    }
    fs::current_path(previous);

    // The human track sounds from the first frame, so its first sample marks the start.
    long first = TestAudio::FirstSoundFrame(TestAudio::ReadRaw(out));
    ASSERT_GE(first, 0) << "the run wrote only silence";
    double t0 = double(first) / 44100.0;
    auto level = [&](double from, double seconds, double hz)
    { return TestAudio::SoxStat(out, t0 + from, seconds, Band(hz), "RMS amplitude"); };
    const double heard = 0.01, silent = 0.003;

    // Level start on the human side: only channel 1's track.
    EXPECT_GT(level(0.2, 0.6, HumanHz), 0.1);
    EXPECT_LT(level(0.2, 0.6, AlienHz), silent);
    EXPECT_LT(level(0.2, 0.6, ShotHz), silent);
    EXPECT_LT(level(0.2, 0.6, ExplosionHz), silent);
    // The shot and the explosion, at the effects volume.
    EXPECT_GT(level(shotAt + 0.04, 0.08, ShotHz), heard);
    EXPECT_GT(level(explosionAt + 0.05, 0.2, ExplosionHz), heard);
    EXPECT_GT(level(switchAt + 0.05, 0.2, ShiftHz), heard);
    // Where the cross-fade curves meet (about 46 frames in) both tracks are heard.
    EXPECT_GT(level(switchAt + 0.7, 0.1, AlienHz), heard);
    EXPECT_GT(level(switchAt + 0.7, 0.1, HumanHz), heard);
    // Once it is over, only the alien track on channel 0.
    EXPECT_GT(level(switchAt + 1.8, 0.3, AlienHz), 0.1);
    EXPECT_LT(level(switchAt + 1.8, 0.3, HumanHz), silent);

    fs::remove_all(dir);
}

} // namespace
} // namespace Frame
