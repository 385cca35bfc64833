#pragma once

#include "sound/ISoundDevice.h"

#include <cstddef>
#include <memory>

namespace Frame
{

// The sound device on SDL2_mixer. Without a usable audio device it says so once on stderr and
// stays silent.
class MixerSoundDevice : public ISoundDevice
{
public:
    MixerSoundDevice();
    ~MixerSoundDevice() override;

    bool Init(int mixRate, int channels) override;
    SoundSample* LoadSample(int index, const std::string& path) override;
    void SetSampleMode(SoundSample* sample, int mode) override;
    void PlaySound(int channel, SoundSample* sample) override;
    void StopSound(int channel) override;
    void SetVolume(int channel, int volume) override;
    void SetFrequency(int channel, int hz) override;
    void SetPaused(int channel, bool paused) override;
    void FreeSample(SoundSample* sample) override;
    void Close() override;

    bool IsOpen() const;
    // Bytes of decoded sound held now, every slot together.
    size_t DecodedBytes() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Frame
