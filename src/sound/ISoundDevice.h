#pragma once

#include <string>

namespace Frame
{

class SoundSample;

// The few operations the game needs of a sound library: channels addressed by number, samples
// loaded into numbered slots, volumes on a 0..255 scale and playback rates in Hz.
class ISoundDevice
{
public:
    // The only sample mode the game sets; every sample plays once either way.
    static constexpr int LoopOff = 1;
    static constexpr int MaxVolume = 255;

    virtual ~ISoundDevice() = default;

    // False when no sound can be made; every later call is then harmless and silent.
    virtual bool Init(int mixRate, int channels) = 0;
    // Replaces whatever the slot held. Null when the file is missing or cannot be decoded.
    virtual SoundSample* LoadSample(int index, const std::string& path) = 0;
    // Sets a sample's mode (LoopOff); null is ignored.
    virtual void SetSampleMode(SoundSample* sample, int mode) = 0;
    // Starts the sample from its beginning, cutting off what the channel played, unpaused and
    // at the sample's own rate; the channel keeps its volume.
    virtual void PlaySound(int channel, SoundSample* sample) = 0;
    // Silences the channel until its next play.
    virtual void StopSound(int channel) = 0;
    // Values outside 0..255 are clamped.
    virtual void SetVolume(int channel, int volume) = 0;
    // The mixing rate plays a sample unchanged; other rates change its speed and pitch.
    virtual void SetFrequency(int channel, int hz) = 0;
    // Holds or resumes the channel where it is.
    virtual void SetPaused(int channel, bool paused) = 0;
    // Frees a sample LoadSample gave; null is ignored.
    virtual void FreeSample(SoundSample* sample) = 0;
    // Stops everything and lets the library go; Init may follow.
    virtual void Close() = 0;

    static int ClampVolume(int volume)
    {
        return volume < 0 ? 0 : (volume > MaxVolume ? MaxVolume : volume);
    }
};

} // namespace Frame
