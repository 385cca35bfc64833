#pragma once

#include "sound/ISoundDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Frame
{

// The silent twin: keeps what each channel would be doing and logs every call made to it, so
// tests and the simulator can see exactly what the game asked for.
class RecordingSoundDevice : public ISoundDevice
{
public:
    enum CallKind
    {
        InitCall,
        LoadCall,
        ModeCall,
        PlayCall,
        StopCall,
        VolumeCall,
        FrequencyCall,
        PauseCall,
        FreeCall,
        CloseCall,
    };

    struct Call
    {
        CallKind kind;
        int channel = -1;
        // Slot of the sample involved; -1 for none (a failed load, a null sample).
        int sample = -1;
        // Volume, rate, mode, pause flag or channel count, as passed.
        int value = 0;
        // False when the call left the channel as it was (same volume, rate or pause).
        bool changed = true;
        std::string file;
    };

    struct Channel
    {
        int sample = -1;
        int volume = MaxVolume;
        int frequency = 0;
        bool paused = false;
        int plays = 0;
    };

    RecordingSoundDevice();
    ~RecordingSoundDevice() override;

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

    // Path a slot was loaded from; empty for an empty slot.
    std::string FileOf(int index) const;
    int LiveSamples() const;

    std::vector<Call> calls;
    std::vector<Channel> channels;
    int mixRate = 0;
    bool open = false;

private:
    Channel* At(int channel);
    void Log(CallKind kind, int channel, int sample, int value, bool changed,
             std::string file = std::string());

    struct Slot;
    std::vector<std::unique_ptr<Slot>> slots;
};

} // namespace Frame
