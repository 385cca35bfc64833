/*
 * Drives SoundManager on a recording device and checks which calls reach it, in what order and
 * with what values. The fixture loads the content folder, then clears the log, so each test sees
 * only the calls it causes by sending events, playing records or stepping frames. Cooldowns and
 * fades count calls to Update, while track restarts go by the fake clock, which tests move by
 * hand. The ship's side, the pause menu and the random picks reach the manager through GameLogic
 * and gPlayRandom, not through its arguments.
 */
#include "sound/SoundManager.h"
#include "engine/ContentFaults.h"
#include "engine/EventMessage.h"
#include "engine/MessageQuit.h"
#include "engine/PlayRandom.h"
#include "gameplay/GameLogic.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundSample.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;
using Call = RecordingSoundDevice::Call;

// Counts in seconds, like the track lengths it is compared with. It is shared by the tests in this
// process, so SetUp puts it back to 1000.
long long fakeNow = 1000;
long long FakeClock()
{
    return fakeNow;
}

int Slot(const SoundEffect& effect)
{
    // A record whose file did not load has no sample; -1 cannot be mistaken for a loaded slot, as
    // those start at 0.
    return effect.sample ? effect.sample->index : -1;
}
int Slot(const MusicTrack& track)
{
    return track.sample ? track.sample->index : -1;
}

// Hands its log over when the manager deletes it.
struct KeptLogDevice : RecordingSoundDevice
{
    // The vector has to outlive the device, which is destroyed together with the manager; the
    // fixture's finalLog does.
    explicit KeptLogDevice(std::vector<Call>* keep) : kept(keep) {}
    ~KeptLogDevice() override { *kept = calls; }
    std::vector<Call>* kept;
};

// The manager on the recording device, loading the game's own content folder.
struct SoundFixture : ::testing::Test
{
    void SetUp() override
    {
        previous = fs::current_path();
        // The file names are relative, so the folder must be current before Initialize loads them.
        fs::current_path(ContentDir());
        fakeNow = 1000;
        // The manager owns the device, so this pointer is good only until the manager is deleted.
        // After that only finalLog can be read.
        device = new KeptLogDevice(&finalLog);
        sound = new SoundManager(device);
        // Set before Initialize, so the manager works from the fake clock from the start.
        sound->clock = &FakeClock;
        sound->Initialize();
        // Loading leaves its own calls in the log, which tests that count calls must not see.
        device->calls.clear();
    }
    void TearDown() override
    {
        // A test may already have deleted the manager and set this to null, in which case the
        // delete does nothing.
        delete sound;
        fs::current_path(previous);
    }

    // SetUp calls this before the manager loads anything, so a derived fixture can build a folder
    // of its own here.
    virtual fs::path ContentDir() { return fs::path(DUSKFOLD_SOURCE_DIR) / "content"; }

    void Send(int code)
    {
        EventMessage message(MessageId::Event, code);
        sound->SendMessage(&message);
    }
    std::vector<Call> Calls(RecordingSoundDevice::CallKind kind) const
    {
        // The matches are copied, so a result stays usable after the device's log is cleared.
        std::vector<Call> found;
        for (const Call& call : device->calls)
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }
    void Frames(int count)
    {
        // One call is one frame for cooldowns and fades. The fake clock does not move with it.
        for (int i = 0; i < count; ++i)
            sound->Update(0.016f);
    }

    fs::path previous;
    std::vector<Call> finalLog;
    RecordingSoundDevice* device = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundFixture, InitializeLoadsEveryRecordInOrderAndStartsSilent)
{
    EXPECT_EQ(device->mixRate, 44100);
    // Channels 0 and 1 carry the music and the other 30 the effects.
    EXPECT_EQ(device->channels.size(), 32u);
    // Every named file is present and decodable, in the slot order of the table.
    EXPECT_EQ(device->LiveSamples(), 44);
    const std::pair<int, const char*> anchors[] = {
        {0, "SFX/EnergyRifle_Shot20.wav"},     {2, "SFX/Explo_EnergyFireBall01.wav"},
        {3, "SFX/Explo_EnergyFireBall01.wav"}, {17, "SFX/EnergyRifle_Shot12.wav"},
        {27, "SFX/Whoosh_MeteorPassby01.wav"}, {30, "SFX/Menu_Zoom02.wav"},
        {31, "Music/m - Spheres & Stars.mp3"}, {33, "Music/1a - Rock And A Hard Place.mp3"},
        {43, "Music/vc - Real Deal.mp3"},
    };
    for (const auto& [slot, file] : anchors)
        EXPECT_EQ(device->FileOf(slot), file) << slot;
    EXPECT_EQ(Slot(sound->alienShot), 0);
    EXPECT_EQ(Slot(sound->explosions[6]), 8);
    EXPECT_EQ(Slot(sound->hits[0]), 10);
    EXPECT_EQ(Slot(sound->playerShot), 17);
    EXPECT_EQ(Slot(sound->meteors[4]), 27);
    EXPECT_EQ(Slot(sound->menuConfirm), 30);
    // Human and alien tracks alternate from slot 32: level 0 has 32 and 33, so the fifth alien
    // track is at 32 + 4 * 2 + 1 = 41.
    EXPECT_EQ(Slot(sound->humanTracks[0]), 32);
    EXPECT_EQ(Slot(sound->alienTracks[4]), 41);
    EXPECT_EQ(sound->humanTracks[0].seconds, 31);
    EXPECT_EQ(sound->alienTracks[0].seconds, 28);
    EXPECT_EQ(sound->victoryTrack.seconds, 18);
    EXPECT_FLOAT_EQ(sound->alienShot.volume, 0.75f);
    EXPECT_FLOAT_EQ(sound->hits[3].volume, 5.0f);
    EXPECT_FLOAT_EQ(sound->mineArmed.volume, 5.0f);
    EXPECT_FLOAT_EQ(sound->menuMove.frequency, 1.0f);

    // Only the launch, laser-charge and meteor samples are switched to loop-off.
    EXPECT_EQ(sound->bombLaunch.sample->mode, RecordingSoundDevice::LoopOff);
    EXPECT_EQ(sound->laserCharge.sample->mode, RecordingSoundDevice::LoopOff);
    for (const SoundEffect& meteor : sound->meteors)
        EXPECT_EQ(meteor.sample->mode, RecordingSoundDevice::LoopOff);
    EXPECT_EQ(sound->alarm.sample->mode, 0);
    EXPECT_EQ(sound->menuMove.sample->mode, 0);

    EXPECT_EQ(sound->musicState, 1);
    EXPECT_EQ(sound->trackA, sound->alienTracks[0].sample);
    EXPECT_EQ(sound->trackB, sound->alienTracks[0].sample);
    EXPECT_EQ(sound->musicVolume, 200);
    EXPECT_EQ(sound->effectsVolume, 25);
    // The first effect does not go to channel 2 but to 2 % 30 + 2 = 4, which later tests rely on.
    EXPECT_EQ(sound->nextChannel, 2);
    EXPECT_FLOAT_EQ(sound->fadeA, 0.0f);
    EXPECT_FLOAT_EQ(sound->fadeB, 1.0f);

    // Until a state with music is loaded nothing plays, and channel 0 is held paused.
    Frames(100);
    EXPECT_TRUE(Calls(RecordingSoundDevice::PlayCall).empty());
    EXPECT_TRUE(device->channels[0].paused);
}

TEST_F(SoundFixture, EventsPickTheirRecords)
{
    struct Case
    {
        int code;
        const SoundEffect* effect;
    };
    const Case cases[] = {
        {EventCode::PlayerFired, &sound->playerShot},
        {EventCode::PowerUpCollected, &sound->pickUp},
        {EventCode::WormholeShift, &sound->sideShift},
        {EventCode::LandmineHit, &sound->mineArmed},
        {EventCode::BombUsed, &sound->bombLaunch},
        {EventCode::Warning, &sound->alarm},
        {EventCode::MenuConfirm, &sound->menuConfirm},
        {EventCode::MenuMove, &sound->menuMove},
        {15, &sound->menuExtra},
    };
    for (const Case& c : cases)
    {
        // Each code has a record of its own, so no frames are needed between the cases for a
        // cooldown to run out.
        device->calls.clear();
        Send(c.code);
        auto plays = Calls(RecordingSoundDevice::PlayCall);
        // A fatal check, because the next line reads the first entry.
        ASSERT_EQ(plays.size(), 1u) << c.code;
        EXPECT_EQ(plays[0].sample, Slot(*c.effect)) << c.code;
    }

    // The random groups draw a fresh number each time.
    for (unsigned seed : {1u, 7u, 42u})
    {
        // A record played for the last seed may be picked again, and five frames let its cooldown
        // run out.
        Frames(5);
        gPlayRandom.Seed(seed);
        // The two draws are made ahead in the order the events will use them, hit before
        // explosion. Seeding again then makes the manager draw the same numbers, and the remainder
        // by 7 picks one of seven records.
        int hit = gPlayRandom.Next() % 7;
        int explosion = gPlayRandom.Next() % 7;
        gPlayRandom.Seed(seed);
        device->calls.clear();
        Send(EventCode::PlayerHit);
        Send(EventCode::Explosion);
        auto plays = Calls(RecordingSoundDevice::PlayCall);
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[0].sample, Slot(sound->hits[hit]));
        EXPECT_EQ(plays[1].sample, Slot(sound->explosions[explosion]));
    }

    // Unknown codes, other messages and side-bound sounds with no ship are silent.
    Frames(5);
    // Cleared after the frames, so that what remains in the log comes from the messages alone.
    device->calls.clear();
    for (int code : {2, 16, 99, -1, int(EventCode::HumanSideShot), int(EventCode::AlienSideShot),
                     int(EventCode::LaserFired), int(EventCode::Meteor)})
        Send(code);
    MessageQuit quit;
    sound->SendMessage(&quit);
    sound->SendMessage(nullptr);
    EXPECT_TRUE(device->calls.empty());
}

// A ship for the game logic, on a side the test chooses.
struct Ship
{
    // The manager is never handed this ship. It finds it through the GameLogic, whose player is
    // the body, and reads the side from the transform on the same object.
    Ship()
    {
        transform = new Transform();
        object.AddComponent(ComponentTypeId::Transform, transform);
        Body* body = new Body();
        object.AddComponent(ComponentTypeId::Body, body);
        logic.player = body;
    }
    GameLogic logic;
    GameObject object;
    Transform* transform;
};

TEST_F(SoundFixture, SideBoundSoundsFollowTheShip)
{
    struct Case
    {
        int code;
        int side;
        const SoundEffect* heard;
    };
    // Shots and lasers are heard only from the ship's side; side 2 hears none of them.
    const Case cases[] = {
        {EventCode::HumanSideShot, 1, &sound->humanShot},
        {EventCode::HumanSideShot, 0, nullptr},
        {EventCode::HumanSideShot, 2, nullptr},
        {EventCode::AlienSideShot, 0, &sound->alienShot},
        {EventCode::AlienSideShot, 1, nullptr},
        {EventCode::AlienSideShot, 2, nullptr},
        {EventCode::LaserFired, 1, &sound->laserCharge},
        {EventCode::LaserFired, 0, nullptr},
        {EventCode::Meteor, 0, &sound->meteors[0]},
        {EventCode::Meteor, 1, nullptr},
        {EventCode::Meteor, 2, nullptr},
    };
    Ship ship;
    for (const Case& c : cases)
    {
        // Lets cooldowns from the previous case end, so that silence can only be due to the side.
        Frames(5);
        device->calls.clear();
        ship.transform->side = c.side;
        Send(c.code);
        auto plays = Calls(RecordingSoundDevice::PlayCall);
        if (!c.heard)
        {
            EXPECT_TRUE(plays.empty()) << c.code << " on side " << c.side;
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << c.code << " on side " << c.side;
        // The case names the first of five meteor records, but another may be the one that plays,
        // so the file is compared and not the slot.
        if (c.code == EventCode::Meteor)
        {
            EXPECT_EQ(device->FileOf(plays[0].sample), "SFX/Whoosh_MeteorPassby01.wav");
        }
        else
        {
            EXPECT_EQ(plays[0].sample, Slot(*c.heard)) << c.code;
        }
    }
    // A parked ship counts as the ship too.
    ship.logic.parkedPlayer = ship.logic.player;
    // With no active player, the manager has to fall back on the parked one, here on side 0 where
    // the alien shot is heard.
    ship.logic.player = nullptr;
    ship.transform->side = 0;
    Frames(5);
    device->calls.clear();
    Send(EventCode::AlienSideShot);
    EXPECT_EQ(Calls(RecordingSoundDevice::PlayCall).size(), 1u);
}

TEST_F(SoundFixture, CrossFadeFollowsTheShipAcrossAndBack)
{
    Ship ship;
    sound->SetStateMusic(1);
    ship.transform->side = 1;
    // On side 1 the human track already has full volume from start-up, so these frames must leave
    // both channels as they are.
    Frames(10);
    EXPECT_EQ(device->channels[0].volume, 0);
    EXPECT_EQ(device->channels[1].volume, 200);

    // Onto the alien side: channel 0 climbs from its floor of 0.01 for about 95 frames while
    // channel 1 falls away and is silent after about 90.
    ship.transform->side = 0;
    // Still -1 after the loop if the level was never reached, which the checks on 96 and 90 would
    // then fail.
    int upAt = -1, downAt = -1;
    float previous = 0.0f;
    for (int frame = 1; frame <= 150; ++frame)
    {
        Frames(1);
        if (frame == 1)
        {
            // A product can never leave zero, so the first frame jumps to the floor of 0.01 and
            // growth by 5 percent a frame starts from there.
            EXPECT_FLOAT_EQ(sound->fadeA, 0.01f);
        }
        else if (previous < 1.0f)
        {
            EXPECT_NEAR(sound->fadeA, previous * 1.05f, 1e-6f);
        }
        previous = sound->fadeA;
        if (upAt < 0 && sound->fadeA >= 1.0f)
            upAt = frame;
        if (downAt < 0 && sound->fadeB == 0.0f)
            downAt = frame;
    }
    // 0.01 * 1.05^95 is about 1.03 and the first value to reach 1; with the frame that sets the
    // floor, that makes 96.
    EXPECT_NEAR(upAt, 96, 2);
    EXPECT_NEAR(downAt, 90, 2);
    EXPECT_GE(sound->fadeA, 1.0f);
    // The last step may overshoot 1 by less than 5 percent and is not cut back, so at 1.03 the
    // channel stands at 206 and not 200.
    EXPECT_LE(sound->fadeA, 1.05f);
    EXPECT_EQ(device->channels[0].volume, int(200 * double(sound->fadeA)));
    EXPECT_EQ(device->channels[1].volume, 0);

    // And back: the roles swap.
    ship.transform->side = 1;
    // Enough for the 96 frames the rising channel takes.
    Frames(100);
    EXPECT_EQ(sound->fadeA, 0.0f);
    EXPECT_GE(sound->fadeB, 1.0f);
    EXPECT_EQ(device->channels[0].volume, 0);
}

TEST_F(SoundFixture, PlayEffectSetsVolumeAndRateThenCoolsDown)
{
    struct Case
    {
        SoundEffect* effect;
        int volume;
    };
    // effectsVolume 25: factor 5 gives 125, factor 0.75 gives 18 (truncated).
    const Case cases[] = {
        {&sound->hits[2], 125}, {&sound->alienShot, 18}, {&sound->playerShot, 25}};
    // The first effect after start-up goes to channel 4, and each further one takes the next
    // channel.
    int channel = 4;
    for (const Case& c : cases)
    {
        device->calls.clear();
        sound->PlayEffect(*c.effect);
        // The play comes first and volume and rate follow on the same channel, so every start sets
        // both anew and nothing carries over from the effect that used the channel before.
        ASSERT_EQ(device->calls.size(), 3u);
        EXPECT_EQ(device->calls[0].kind, RecordingSoundDevice::PlayCall);
        EXPECT_EQ(device->calls[0].channel, channel);
        EXPECT_EQ(device->calls[1].kind, RecordingSoundDevice::VolumeCall);
        EXPECT_EQ(device->calls[1].channel, channel);
        EXPECT_EQ(device->calls[1].value, c.volume);
        EXPECT_EQ(device->calls[2].kind, RecordingSoundDevice::FrequencyCall);
        // These records have a frequency factor of 1, which stands for the native rate of 44100.
        EXPECT_EQ(device->calls[2].value, 44100);
        EXPECT_EQ(c.effect->cooldown, 5);
        ++channel;
    }

    // The same record cannot restart within 5 frames.
    device->calls.clear();
    sound->PlayEffect(sound->pickUp);
    sound->PlayEffect(sound->pickUp);
    // After four frames the cooldown of 5 is down to 1, so the next play is refused. The refusal
    // does not start the count again, since one more frame is enough.
    Frames(4);
    sound->PlayEffect(sound->pickUp);
    EXPECT_EQ(Calls(RecordingSoundDevice::PlayCall).size(), 1u);
    Frames(1);
    sound->PlayEffect(sound->pickUp);
    EXPECT_EQ(Calls(RecordingSoundDevice::PlayCall).size(), 2u);
}

TEST_F(SoundFixture, TwoExplosionsInOneFrameNeedDifferentPicks)
{
    // One seed whose two picks agree and one whose picks differ.
    unsigned same = 0, differ = 0;
    // The seeds are searched for and not written down, so the test does not depend on the
    // generator's exact numbers. Zero means not found yet, which is why the search starts at 1.
    for (unsigned seed = 1; seed < 1000 && (!same || !differ); ++seed)
    {
        gPlayRandom.Seed(seed);
        int first = gPlayRandom.Next() % 7;
        int second = gPlayRandom.Next() % 7;
        // The reference picks which of the two variables this seed may fill; the first seed of
        // each kind is kept.
        unsigned& slot = first == second ? same : differ;
        if (!slot)
            slot = seed;
    }
    ASSERT_TRUE(same && differ);
    // With equal picks the second explosion meets a record that is still cooling down and stays
    // silent, so one play is expected; different picks give two.
    for (auto [seed, expected] : {std::pair<unsigned, size_t>{same, 1}, {differ, 2}})
    {
        Frames(5);
        device->calls.clear();
        gPlayRandom.Seed(seed);
        Send(EventCode::Explosion);
        Send(EventCode::Explosion);
        EXPECT_EQ(Calls(RecordingSoundDevice::PlayCall).size(), expected) << seed;
    }
}

TEST_F(SoundFixture, EffectsTakeTheThirtyChannelsInTurn)
{
    // 31 different records in a row take all 30 effect channels (starting after the two
    // skipped at start-up), then the 31st cuts off the first.
    std::vector<SoundEffect*> records = {
        &sound->alienShot,   &sound->humanShot, &sound->pickUp,    &sound->playerShot,
        &sound->sideShift,   &sound->mineArmed, &sound->alarm,     &sound->bombLaunch,
        &sound->laserCharge, &sound->menuMove,  &sound->menuExtra, &sound->menuConfirm};
    for (SoundEffect& e : sound->explosions)
        records.push_back(&e);
    for (SoundEffect& e : sound->hits)
        records.push_back(&e);
    for (SoundEffect& e : sound->meteors)
        records.push_back(&e);
    // 12 single records, 7 explosions, 7 hits and 5 meteors. Each appears once, so no cooldown
    // refuses a play although no frame passes.
    ASSERT_EQ(records.size(), 31u);
    for (SoundEffect* record : records)
        sound->PlayEffect(*record);
    auto plays = Calls(RecordingSoundDevice::PlayCall);
    ASSERT_EQ(plays.size(), 31u);
    std::vector<bool> used(32, false);
    for (int i = 0; i < 30; ++i)
    {
        // The first play goes to channel 4, the 28th to 31, and then the count wraps to 2 and 3.
        // Channels 0 and 1 are never used.
        EXPECT_EQ(plays[i].channel, (i + 2) % 30 + 2);
        used[plays[i].channel] = true;
    }
    EXPECT_EQ(std::count(used.begin() + 2, used.end(), true), 30);
    EXPECT_EQ(plays[30].channel, plays[0].channel);
    EXPECT_EQ(device->channels[plays[0].channel].sample, Slot(*records[30]));
    // Starting at 2, 31 plays lead to 33, which wraps by 30 to 3.
    EXPECT_EQ(sound->nextChannel, 3);
}

TEST_F(SoundFixture, MusicStartsRestartsAndChangesWithTheState)
{
    ASSERT_TRUE(sound->SetStateMusic(1));
    Frames(1);
    auto plays = Calls(RecordingSoundDevice::PlayCall);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].channel, 0);
    EXPECT_EQ(plays[0].sample, Slot(sound->alienTracks[0]));
    EXPECT_EQ(plays[1].channel, 1);
    EXPECT_EQ(plays[1].sample, Slot(sound->humanTracks[0]));
    // The state has moved on from 1 to 2 now that both tracks are started, which keeps later
    // frames from starting them again.
    EXPECT_EQ(sound->musicState, 2);
    EXPECT_EQ(sound->startA, 1000);
    Frames(1);
    EXPECT_FALSE(device->channels[0].paused);

    // Channel 0 (28 s) restarts once more than 28 s have passed; channel 1 (31 s) later.
    device->calls.clear();
    fakeNow = 1028;
    // 1028 - 1000 is exactly 28, which is not more than the track's 28 s, so three frames must
    // start nothing.
    Frames(3);
    EXPECT_TRUE(Calls(RecordingSoundDevice::PlayCall).empty());
    fakeNow = 1029;
    Frames(1);
    plays = Calls(RecordingSoundDevice::PlayCall);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].channel, 0);
    EXPECT_EQ(sound->startA, 1029);
    device->calls.clear();
    // Channel 1 has now run 32 s, more than its 31. Channel 0 was restarted at 1029 and has run
    // for only 3. The second frame shows that the restart happens once.
    fakeNow = 1032;
    Frames(2);
    plays = Calls(RecordingSoundDevice::PlayCall);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].channel, 1);

    // A new level restarts both channels at once; states without music keep what plays.
    device->calls.clear();
    ASSERT_TRUE(sound->SetStateMusic(2));
    Frames(1);
    plays = Calls(RecordingSoundDevice::PlayCall);
    ASSERT_EQ(plays.size(), 2u);
    // Levels count from 1 and the track arrays from 0, so level 2 uses index 1.
    EXPECT_EQ(plays[0].sample, Slot(sound->alienTracks[1]));
    EXPECT_EQ(plays[1].sample, Slot(sound->humanTracks[1]));
    device->calls.clear();
    // These states return false and must not disturb the tracks already chosen, so the ten frames
    // below start nothing.
    for (int state : {6, 7, 8, 9, -1})
        EXPECT_FALSE(sound->SetStateMusic(state));
    Frames(10);
    EXPECT_TRUE(Calls(RecordingSoundDevice::PlayCall).empty());

    // The menu and the victory put one track on both channels.
    ASSERT_TRUE(sound->SetStateMusic(0));
    Frames(1);
    sound->SetMusic(sound->victoryTrack, sound->victoryTrack);
    Frames(1);
    plays = Calls(RecordingSoundDevice::PlayCall);
    // Two plays for the menu and two for the victory: each channel is started even when both hold
    // the same track.
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].sample, Slot(sound->menuTrack));
    EXPECT_EQ(plays[1].sample, Slot(sound->menuTrack));
    EXPECT_EQ(plays[2].sample, Slot(sound->victoryTrack));
    EXPECT_EQ(plays[3].sample, Slot(sound->victoryTrack));
    // Both lengths are taken from the new track, so the next restart goes by its 18 s and not by
    // the menu's length.
    EXPECT_EQ(sound->secondsA, 18);
    EXPECT_EQ(sound->secondsB, 18);
}

TEST_F(SoundFixture, CrossFadeTowardsTheHumanSideWithNoShip)
{
    // With no ship the human side wins: from the alien side at full volume, channel 1 comes up
    // from the floor in about 95 frames while channel 0 is gone after about 90.
    sound->fadeA = 1.0f;
    // Together with the line above this swaps the start-up values, so the fade has its whole way
    // to go.
    sound->fadeB = 0.0f;
    int upAt = -1, downAt = -1;
    for (int frame = 1; frame <= 200; ++frame)
    {
        Frames(1);
        if (upAt < 0 && sound->fadeB >= 1.0f)
            upAt = frame;
        if (downAt < 0 && sound->fadeA == 0.0f)
            downAt = frame;
    }
    EXPECT_NEAR(upAt, 96, 2);
    EXPECT_NEAR(downAt, 90, 2);
    // As on the alien side, the last step of 5 percent may carry the level slightly past 1.
    EXPECT_LE(sound->fadeB, 1.05f);
    EXPECT_EQ(device->channels[0].volume, 0);
    EXPECT_EQ(device->channels[1].volume, int(200 * double(sound->fadeB)));
}

TEST_F(SoundFixture, PauseMenuDucksTheMusicAndVolumesClampAtTheDevice)
{
    GameLogic logic;
    // Its address only serves as a non-null pointer. It is not a PauseMenu, so nothing may read
    // through it.
    int menuStandIn = 0;
    // Only its presence matters to the sound.
    logic.pauseMenu = reinterpret_cast<PauseMenu*>(&menuStandIn);
    Frames(1);
    // The music drops from 200 to 14 within one frame and returns just as fast below, unlike the
    // gradual cross-fade.
    EXPECT_EQ(device->channels[1].volume, 14);
    EXPECT_EQ(device->channels[0].volume, 0);
    logic.pauseMenu = nullptr;
    Frames(1);
    EXPECT_EQ(device->channels[1].volume, 200);

    // The accessors store what they are given; the device clamps.
    sound->SetEffectsVolume(300);
    sound->SetMusicVolume(-40);
    EXPECT_EQ(sound->GetEffectsVolume(), 300);
    EXPECT_EQ(sound->GetMusicVolume(), -40);
    Frames(1);
    // The manager passes the negative volume on, and the channel ends at 0.
    EXPECT_EQ(device->channels[1].volume, 0);
    sound->PlayEffect(sound->hits[0]);
    auto volumes = Calls(RecordingSoundDevice::VolumeCall);
    // 300 * 5 = 1500 is what the manager sent, as the log keeps the raw value. The channel's own
    // volume shows the limit of 255.
    EXPECT_EQ(volumes.back().value, 1500);
    EXPECT_EQ(device->channels[volumes.back().channel].volume, 255);
}

TEST_F(SoundFixture, PauseAndResumeTouchOnlyTheEffectChannels)
{
    sound->SetStateMusic(3);
    // Channel 0 is held paused until music plays, so the tracks must be running before the paused
    // flags are compared.
    Frames(2);
    sound->PlayEffect(sound->alarm);
    sound->PauseEffects();
    // The two music channels have to stay unpaused, so the expected value is true from channel 2
    // on, whether or not an effect is playing there.
    for (int channel = 0; channel < 32; ++channel)
        EXPECT_EQ(device->channels[channel].paused, channel >= 2) << channel;
    sound->ResumeEffects();
    for (int channel = 0; channel < 32; ++channel)
        EXPECT_FALSE(device->channels[channel].paused) << channel;
}

TEST_F(SoundFixture, ShutdownFreesEverySampleThenCloses)
{
    delete sound;
    // Keeps TearDown from deleting the manager a second time.
    sound = nullptr;
    EXPECT_EQ(gSound, nullptr);
    // 44 samples freed and one close. The close has to come last, while the frees may be in any
    // order.
    ASSERT_EQ(finalLog.size(), 45u);
    for (size_t i = 0; i < 44; ++i)
    {
        EXPECT_EQ(finalLog[i].kind, RecordingSoundDevice::FreeCall);
        EXPECT_TRUE(finalLog[i].changed) << i;
    }
    EXPECT_EQ(finalLog.back().kind, RecordingSoundDevice::CloseCall);
}

// A content folder with one sound missing, one corrupt and one level track missing.
struct BrokenContentFixture : SoundFixture
{
    fs::path ContentDir() override
    {
        // The test damages a copy under a name with the process id, so the real content folder is
        // left alone.
        dir = fs::temp_directory_path() / ("duskfold-sound-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Without the recursive option this copies just the files that lie directly in the folder.
        fs::copy(fs::path(DUSKFOLD_SOURCE_DIR) / "content/SFX", dir / "SFX");
        fs::copy(fs::path(DUSKFOLD_SOURCE_DIR) / "content/Music", dir / "Music");
        fs::remove(dir / "SFX/EnergyRifle_Shot12.wav");
        // The file exists but cannot be decoded, unlike the two that are removed, so both kinds of
        // failure are covered.
        std::ofstream(dir / "SFX/Menu_Zoom06.wav") << "not a sound at all";
        fs::remove(dir / "Music/2h - Spaghetti Guitar In Space.mp3");
        return dir;
    }
    void TearDown() override
    {
        // The base class goes first: it deletes the manager and leaves the folder, which can then
        // be removed.
        SoundFixture::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(BrokenContentFixture, BadFilesLeaveTheirRecordsSilent)
{
    // 44 records less the three broken ones. The others must still load.
    EXPECT_EQ(device->LiveSamples(), 41);
    EXPECT_EQ(sound->playerShot.sample, nullptr);
    EXPECT_EQ(sound->menuMove.sample, nullptr);
    EXPECT_EQ(sound->humanTracks[1].sample, nullptr);

    // Silent records hand nothing to the device and take no channel.
    Send(EventCode::PlayerFired);
    Send(EventCode::MenuMove);
    EXPECT_TRUE(device->calls.empty());
    // A silent record must not use up a turn, or it would cut off a playing effect for nothing.
    EXPECT_EQ(sound->nextChannel, 2);
    Send(EventCode::MenuConfirm);
    EXPECT_EQ(Calls(RecordingSoundDevice::PlayCall).size(), 1u);

    // A level whose human track is missing stops what channel 1 played instead.
    sound->SetStateMusic(1);
    // Level 1 has both tracks, so channel 1 is playing something that level 2 then has to stop.
    Frames(1);
    device->calls.clear();
    sound->SetStateMusic(2);
    Frames(1);
    auto plays = Calls(RecordingSoundDevice::PlayCall);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].channel, 0);
    auto stops = Calls(RecordingSoundDevice::StopCall);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].channel, 1);
    // -1 means that the channel holds no sample, so the human track of level 1 does not play on
    // into level 2.
    EXPECT_EQ(device->channels[1].sample, -1);
}

// A machine with no sound card: the device refuses to start and then every load.
struct NoSoundCard : RecordingSoundDevice
{
    bool Init(int, int) override { return false; }
    SoundSample* LoadSample(int, const std::string&) override { return nullptr; }
};

TEST(SoundManagerWithoutCard, RefusedLoadsAreNoContentFaults)
{
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(DUSKFOLD_SOURCE_DIR) / "content");
    // The count is kept for the whole process, so faults reported by earlier tests are cleared
    // first.
    ContentFaults::Clear();
    {
        // The manager is destroyed at the end of this block, so the count below also covers
        // shutting down with no samples loaded.
        SoundManager sound(new NoSoundCard());
        sound.Initialize();
        EXPECT_EQ(sound.playerShot.sample, nullptr);
    }
    // The records are silent just as with broken files, but here the device refused them, so the
    // content must not be blamed.
    EXPECT_EQ(ContentFaults::ReportedCount(), 0);
    fs::current_path(previous);
}

} // namespace
} // namespace Frame
