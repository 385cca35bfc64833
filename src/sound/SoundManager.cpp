/*
 * Turns game events into sound effects and keeps two music tracks playing against each other.
 * Initialize loads everything into the device, after which SendMessage picks an effect for an
 * event code and PlayEffect gives it a channel. SetMusic only notes the wanted tracks; Update
 * starts and repeats them, fades between them by the ship's side and counts down the effects'
 * cooldowns. Channels 0 and 1 carry music and the ones from 2 up carry effects, a split that
 * playing, pausing and resuming all rely on.
 */
#include "sound/SoundManager.h"

#include "objects/Playfield.h"

#include "engine/ContentFaults.h"
#include "engine/EventMessage.h"
#include "engine/PlayRandom.h"
#include "engine/PlayState.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "sound/ISoundDevice.h"
#include "sound/RecordingSoundDevice.h"

#include <cstdlib>
#include <ctime>

namespace Frame
{

SoundManager* gSound = nullptr;

namespace
{

// Event code 15 is sent by nobody, yet it has its sound.
constexpr int MenuExtraCode = 15;

struct EffectFile
{
    const char* file;
    // Multiplied by effectsVolume: at 25, a factor of 5.0 gives volume 125, and 0.75 gives 18
    // after truncation.
    float volume;
};

// Load order is the sample slot order.
const EffectFile effectFiles[31] = {
    {"SFX/EnergyRifle_Shot20.wav", 0.75f},
    {"SFX/EnergyRifle_Shot06.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall01.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall01.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall03.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall04.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall05.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall06.wav", 1.0f},
    {"SFX/Explo_EnergyFireBall07.wav", 1.0f},
    {"SFX/SciFi_ForceField_Activate3.wav", 1.0f},
    {"SFX/ElecEnergy_ImpactSpark02.wav", 5.0f},
    {"SFX/ElecEnergy_ImpactSpark04.wav", 5.0f},
    {"SFX/ElecEnergy_ImpactSpark05.wav", 5.0f},
    {"SFX/ElecEnergy_ImpactSpark07.wav", 5.0f},
    {"SFX/EnergyRifle_Impact1.wav", 5.0f},
    {"SFX/EnergyRifle_Impact2.wav", 5.0f},
    {"SFX/EnergyRifle_Impact3.wav", 5.0f},
    {"SFX/EnergyRifle_Shot12.wav", 1.0f},
    {"SFX/Laser_ShrinkRayShot.wav", 1.0f},
    {"SFX/HealthStation_Activate.wav", 5.0f},
    {"SFX/Alarm_Klaxon_Loop2.wav", 1.0f},
    {"SFX/EnergyWeapon_Launch01.wav", 1.0f},
    {"SFX/LaserBeam_Charge_Loop1.wav", 1.0f},
    {"SFX/Whoosh_MeteorPassby01.wav", 1.0f},
    {"SFX/Whoosh_MeteorPassby01.wav", 1.0f},
    {"SFX/Whoosh_MeteorPassby01.wav", 1.0f},
    {"SFX/Whoosh_MeteorPassby01.wav", 1.0f},
    {"SFX/Whoosh_MeteorPassby01.wav", 1.0f},
    {"SFX/Menu_Zoom06.wav", 1.0f},
    {"SFX/Menu_Zoom01.wav", 1.0f},
    {"SFX/Menu_Zoom02.wav", 1.0f},
};
// Slots of the launch, laser and meteor samples, which must never loop.
constexpr int firstLoopOff = 21;
// Inclusive. Slot 21 is bombLaunch, 22 laserCharge and 23 to 27 the meteors, so adding an effect
// ahead of them means moving both bounds.
constexpr int lastLoopOff = 27;

struct TrackFile
{
    const char* file;
    int seconds;
};

const TrackFile trackFiles[13] = {
    {"Music/m - Spheres & Stars.mp3", 30},
    {"Music/1h - Nose for Trouble.mp3", 31},
    {"Music/1a - Rock And A Hard Place.mp3", 28},
    {"Music/2h - Spaghetti Guitar In Space.mp3", 29},
    {"Music/2a - Auto Pilot.mp3", 28},
    {"Music/3h - Almighty Dollar.mp3", 30},
    {"Music/3a - On Ramp.mp3", 30},
    {"Music/4h - Keeping Up.mp3", 30},
    {"Music/4a - Mind Storm.mp3", 29},
    {"Music/5h - Deep Waters.mp3", 29},
    {"Music/5a - Back Away From The Edge.mp3", 30},
    {"Music/fb - Indigenous.mp3", 31},
    {"Music/vc - Real Deal.mp3", 18},
};

} // namespace

// Makes this manager the global one at once, though no sample is loaded until Initialize.
SoundManager::SoundManager(ISoundDevice* soundDevice) : device(soundDevice)
{
    gSound = this;
}

SoundManager::~SoundManager()
{
    if (device)
    {
        // Samples belong to the device, so they are handed back before it closes.
        for (SoundEffect* effect : Effects())
            if (effect->sample)
                device->FreeSample(effect->sample);
        for (MusicTrack* track : Tracks())
            if (track->sample)
                device->FreeSample(track->sample);
        device->Close();
    }
    // If a newer manager has taken over the global, it must stay reachable when this one goes.
    if (gSound == this)
        gSound = nullptr;
}

long long SoundManager::WallClock()
{
    return static_cast<long long>(std::time(nullptr));
}

// The order must match effectFiles entry by entry, because Initialize pairs the two by position.
// The pointers lead to the members themselves, so callers change the effects in place.
std::array<SoundEffect*, 31> SoundManager::Effects()
{
    return {&alienShot,     &humanShot,     &explosions[0], &explosions[1], &explosions[2],
            &explosions[3], &explosions[4], &explosions[5], &explosions[6], &pickUp,
            &hits[0],       &hits[1],       &hits[2],       &hits[3],       &hits[4],
            &hits[5],       &hits[6],       &playerShot,    &sideShift,     &mineArmed,
            &alarm,         &bombLaunch,    &laserCharge,   &meteors[0],    &meteors[1],
            &meteors[2],    &meteors[3],    &meteors[4],    &menuMove,      &menuExtra,
            &menuConfirm};
}

// Paired with trackFiles in the same way: the third entry, alienTracks[0], gets trackFiles[2].
std::array<MusicTrack*, 13> SoundManager::Tracks()
{
    return {&menuTrack,      &humanTracks[0], &alienTracks[0], &humanTracks[1], &alienTracks[1],
            &humanTracks[2], &alienTracks[2], &humanTracks[3], &alienTracks[3], &humanTracks[4],
            &alienTracks[4], &spareTrack,     &victoryTrack};
}

void SoundManager::Initialize()
{
    // The composition root hands in the device it chose; without one, sounds are only recorded.
    if (!device)
        device.reset(new RecordingSoundDevice());
    // A device that cannot start stays silent by itself; the game goes on either way. It has
    // already said so once, so its refused loads are no content faults.
    const bool open = device->Init(MixRate, ChannelCount);

    // Runs on through both loops, so effects take slots 0 to 30 and tracks 31 to 43;
    // alienTracks[0] lands in slot 33.
    int index = 0;
    for (SoundEffect* effect : Effects())
    {
        effect->sample = device->LoadSample(index, effectFiles[index].file);
        if (!effect->sample && open)
            ContentFaults::Report(effectFiles[index].file, "cannot load the sound");
        if (effect->sample && index >= firstLoopOff && index <= lastLoopOff)
            device->SetSampleMode(effect->sample, ISoundDevice::LoopOff);
        effect->volume = effectFiles[index].volume;
        effect->frequency = 1.0f;
        effect->cooldown = 0;
        ++index;
    }
    int trackIndex = 0;
    for (MusicTrack* track : Tracks())
    {
        track->sample = device->LoadSample(index++, trackFiles[trackIndex].file);
        if (!track->sample && open)
            ContentFaults::Report(trackFiles[trackIndex].file, "cannot load the music");
        track->seconds = trackFiles[trackIndex].seconds;
        ++trackIndex;
    }

    nextChannel = 2;
    SetMusic(alienTracks[0], alienTracks[0]);
    // Must follow SetMusic, which leaves the state at 0 and would have the next Update start the
    // tracks. State 1 starts nothing and holds channel 0 paused.
    musicState = 1;
    musicVolume = 200;
    fadeA = 0.0f;
    fadeB = 1.0f;
    effectsVolume = 25;
}

// Returns -1 when there is no ship, owner or transform. That matches neither side, so the sounds
// tied to a side stay silent.
int SoundManager::ShipSide()
{
    Body* ship = gPlay ? gPlay->Ship() : nullptr;
    GameObject* owner = ship ? ship->GetOwner() : nullptr;
    Transform* transform = owner ? owner->Get<Transform>(ComponentTypeId::Transform) : nullptr;
    return transform ? transform->side : -1;
}

void SoundManager::SendMessage(Message* message)
{
    // The cast below is valid only for messages with the Event id.
    if (!message || message->id != MessageId::Event)
        return;
    int code = static_cast<EventMessage*>(message)->code;
    switch (code)
    {
    case EventCode::PlayerFired:
        PlayEffect(playerShot);
        break;
    case EventCode::PlayerHit:
        // The number is drawn before PlayEffect checks the cooldown, so gPlayRandom moves on even
        // when nothing is heard. Adding or dropping a draw shifts what later users of the
        // generator get.
        PlayEffect(hits[gPlayRandom.Next() % 7]);
        break;
    case EventCode::HumanSideShot:
        if (ShipSide() == 1)
            PlayEffect(humanShot);
        break;
    case EventCode::AlienSideShot:
        if (ShipSide() == 0)
            PlayEffect(alienShot);
        break;
    case EventCode::Explosion:
        PlayEffect(explosions[gPlayRandom.Next() % 7]);
        break;
    case EventCode::PowerUpCollected:
        PlayEffect(pickUp);
        break;
    case EventCode::WormholeShift:
        PlayEffect(sideShift);
        break;
    case EventCode::LandmineHit:
        PlayEffect(mineArmed);
        break;
    case EventCode::LaserFired:
        if (ShipSide() == 1)
            PlayEffect(laserCharge);
        break;
    case EventCode::Meteor:
        if (ShipSide() == 0)
            PlayEffect(meteors[gPlayRandom.Next() % 5]);
        break;
    case EventCode::BombUsed:
        PlayEffect(bombLaunch);
        break;
    case EventCode::Warning:
        PlayEffect(alarm);
        break;
    case EventCode::MenuConfirm:
        PlayEffect(menuConfirm);
        break;
    case EventCode::MenuMove:
        PlayEffect(menuMove);
        break;
    case MenuExtraCode:
        PlayEffect(menuExtra);
        break;
    default:
        break;
    }
}

// The cooldown belongs to the effect, not the channel: the same explosion cannot restart at once,
// but another of the seven can overlap it.
void SoundManager::PlayEffect(SoundEffect& effect)
{
    // A sample that failed to load stays silent and takes no channel.
    if (effect.cooldown > 0 || !effect.sample || !device)
        return;
    // Adding 2 skips the music channels, so a counter of 2 plays on channel 4.
    int channel = nextChannel + 2;
    device->PlaySound(channel, effect.sample);
    // The channel still has the volume of its previous effect, so it is set on each play.
    device->SetVolume(channel, static_cast<int>(effectsVolume * effect.volume));
    // Must come after PlaySound, which puts the channel back to the sample's own rate.
    device->SetFrequency(channel, static_cast<int>(MixRate * effect.frequency));
    effect.cooldown = CooldownFrames;
    // Channels are taken in turn, and after wrapping round a new effect cuts off whatever its
    // channel still plays.
    nextChannel = (nextChannel + 1) % EffectChannels;
}

void SoundManager::StartTrack(int channel, SoundSample* track)
{
    // A track that failed to load must not leave the previous music running.
    if (track)
        device->PlaySound(channel, track);
    else
        device->StopSound(channel);
}

void SoundManager::CrossFade(int side)
{
    // The ship's side rises, the other falls; the rising one never sticks at zero.
    float& rising = side == Side::Alien ? fadeA : fadeB;
    float& falling = side == Side::Alien ? fadeB : fadeA;
    // From 0.01 it takes 95 updates to reach full level, and the last step may end slightly above
    // 1.
    if (rising < 1.0f)
        rising *= 1.05f;
    if (falling > 0.0f)
        falling *= 0.95f;
    // Multiplying alone would never reach zero; from 1.0 the cut comes on the 90th update.
    if (falling < 0.01f)
        falling = 0.0f;
    if (rising < 0.01f)
        rising = 0.01f;
}

void SoundManager::Update(float)
{
    if (!device)
        return;
    // State 0 asks for both tracks to be started, 1 holds channel 0 paused without repeating
    // anything, and 2 keeps the music running.
    if (musicState == 1)
        device->SetPaused(0, true);
    else if (musicState == 2)
        device->SetPaused(0, false);

    if (musicState == 0)
    {
        StartTrack(0, trackA);
        startA = clock();
        StartTrack(1, trackB);
        startB = clock();
        musicState = 2;
    }
    else if (musicState == 2)
    {
        // Tracks repeat by being started again, not by looping.
        long long now = clock();
        // The comparison is strict: with a length of 30, the track restarts once the clock reads
        // 31 past its start.
        if (now - startA > secondsA)
        {
            StartTrack(0, trackA);
            startA = now;
        }
        now = clock();
        if (now - startB > secondsB)
        {
            StartTrack(1, trackB);
            startB = now;
        }
    }

    // With no ship the side passed is 1, so one track still rises while the other fades out.
    CrossFade(ShipSide() == 0 ? 0 : 1);

    double duck = (gPlay && gPlay->pauseMenu) ? PausedMusicFactor : 1.0;
    // Both music volumes are written on each update, so a volume set elsewhere on these channels
    // lasts only until the next one. For example, 200 at a fade of 0.5 and no pause menu gives
    // 100.
    device->SetVolume(0, static_cast<int>(musicVolume * duck * fadeA));
    device->SetVolume(1, static_cast<int>(musicVolume * duck * fadeB));

    for (SoundEffect* effect : Effects())
        if (effect->cooldown > 0)
            --effect->cooldown;
}

// Touches no channel itself: the next Update starts the tracks, and of several calls before it
// only the last is heard. The fades carry on from where they were. The counter rises even for the
// same tracks, which is how the trace notices a request.
void SoundManager::SetMusic(SoundSample* channelA, int channelASeconds, SoundSample* channelB,
                            int channelBSeconds)
{
    trackA = channelA;
    secondsA = channelASeconds;
    trackB = channelB;
    secondsB = channelBSeconds;
    musicState = 0;
    ++musicChanges;
}

void SoundManager::SetMusic(const MusicTrack& channelA, const MusicTrack& channelB)
{
    SetMusic(channelA.sample, channelA.seconds, channelB.sample, channelB.seconds);
}

bool SoundManager::SetStateMusic(int state)
{
    // The same track goes on both channels, so the tune stays the same whichever side is rising.
    if (state == 0)
        SetMusic(menuTrack, menuTrack);
    else if (state >= 1 && state <= 5)
        SetMusic(alienTracks[state - 1], humanTracks[state - 1]);
    else
        return false;
    return true;
}

void SoundManager::PauseEffects()
{
    if (!device)
        return;
    // Starts at 2 to leave the music running. An effect played after this is still heard, because
    // PlaySound unpauses its channel.
    for (int channel = 2; channel < ChannelCount; ++channel)
        device->SetPaused(channel, true);
}

void SoundManager::ResumeEffects()
{
    if (!device)
        return;
    // No record is kept of which channels were paused before, so all effect channels resume
    // together.
    for (int channel = 2; channel < ChannelCount; ++channel)
        device->SetPaused(channel, false);
}

} // namespace Frame
