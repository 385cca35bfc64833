#pragma once

#include "engine/ISystem.h"

#include "sound/MusicTrack.h"
#include "sound/SoundEffect.h"

#include <array>
#include <memory>

namespace Frame
{

class ISoundDevice;
class SoundSample;

// Sound effects picked by game events, and two music channels (0 alien side, 1 human side)
// cross-faded as the ship changes side.
class SoundManager : public ISystem
{
public:
    static constexpr int MixRate = 44100;
    static constexpr int ChannelCount = 32;
    // Channels 0 and 1 carry the music; effects take the rest in turn.
    static constexpr int EffectChannels = ChannelCount - 2;
    static constexpr int CooldownFrames = 5;
    static constexpr double PausedMusicFactor = 0.07;

    // Takes the device; without one, Initialize uses the silent recorder.
    explicit SoundManager(ISoundDevice* device = nullptr);
    ~SoundManager() override;

    void SendMessage(Message* message) override;
    void Update(float dt) override;
    std::string GetName() override { return "SoundManager"; }
    void Initialize() override;

    void PlayEffect(SoundEffect& effect);
    // Both tracks start from their beginning at the next Update.
    void SetMusic(SoundSample* channelA, int secondsA, SoundSample* channelB, int secondsB);
    void SetMusic(const MusicTrack& channelA, const MusicTrack& channelB);
    // The menu pair for state 0, a level's alien and human tracks for states 1 to 5; false
    // (music unchanged) for any other state.
    bool SetStateMusic(int state);
    void PauseEffects();
    void ResumeEffects();

    void SetMusicVolume(int volume) { musicVolume = volume; }
    int GetMusicVolume() const { return musicVolume; }
    void SetEffectsVolume(int volume) { effectsVolume = volume; }
    int GetEffectsVolume() const { return effectsVolume; }

    ISoundDevice* Device() const { return device.get(); }

    // Wall-clock seconds for the music restarts; tests put a fake clock here before Initialize.
    using ClockFunction = long long (*)();
    ClockFunction clock = &SoundManager::WallClock;
    static long long WallClock();

    // Effect records, in load order.
    SoundEffect alienShot;
    SoundEffect humanShot;
    SoundEffect explosions[7];
    SoundEffect pickUp;
    SoundEffect hits[7];
    SoundEffect playerShot;
    SoundEffect sideShift;
    SoundEffect mineArmed;
    SoundEffect alarm;
    SoundEffect bombLaunch;
    SoundEffect laserCharge;
    SoundEffect meteors[5];
    SoundEffect menuMove;
    SoundEffect menuExtra;
    SoundEffect menuConfirm;

    // Music, in load order after the effects; level n is humanTracks[n - 1] and
    // alienTracks[n - 1].
    MusicTrack menuTrack;
    MusicTrack humanTracks[5];
    MusicTrack alienTracks[5];
    MusicTrack spareTrack;
    MusicTrack victoryTrack;

    SoundSample* trackA = nullptr;
    int secondsA = 0;
    SoundSample* trackB = nullptr;
    int secondsB = 0;
    long long startA = 0;
    long long startB = 0;
    // 0 start both tracks at the next Update, 1 hold channel 0 paused, 2 playing.
    int musicState = 1;
    int nextChannel = 0;
    int musicVolume = 0;
    float fadeA = 0.0f;
    float fadeB = 0.0f;
    int effectsVolume = 0;
    // Counts SetMusic calls, so observers can tell when the music changed.
    int musicChanges = 0;

private:
    // The side the ship is on, or -1 when there is no ship.
    static int ShipSide();
    void CrossFade(int side);
    void StartTrack(int channel, SoundSample* track);
    std::array<SoundEffect*, 31> Effects();
    std::array<MusicTrack*, 13> Tracks();

    std::unique_ptr<ISoundDevice> device;
};

extern SoundManager* gSound;

} // namespace Frame
