/*
 * Stands in for a sound library without making a sound: it keeps channel and slot state in memory
 * and appends an entry to calls for each device call, refused ones included. Init must come before
 * LoadSample can succeed, because loads are refused while open is false. The slots own the
 * samples, so a pointer handed out lasts only until its slot is loaded again or freed, or the
 * device closes. The log grows until its reader clears it.
 */
#include "sound/RecordingSoundDevice.h"

#include "sound/SoundFileKind.h"
#include "sound/SoundSample.h"

namespace Frame
{

struct RecordingSoundDevice::Slot
{
    std::unique_ptr<SoundSample> sample;
    std::string file;
};

// Both are defaulted here, where Slot is complete, because destroying the vector of unique_ptr
// needs its full definition.
RecordingSoundDevice::RecordingSoundDevice() = default;
RecordingSoundDevice::~RecordingSoundDevice() = default;

RecordingSoundDevice::Channel* RecordingSoundDevice::At(int channel)
{
    // Callers still log the call when this returns null, with changed as false.
    if (channel < 0 || channel >= int(channels.size()))
        return nullptr;
    return &channels[channel];
}

void RecordingSoundDevice::Log(CallKind kind, int channel, int sample, int value, bool changed,
                               std::string file)
{
    Call call;
    call.kind = kind;
    call.channel = channel;
    call.sample = sample;
    call.value = value;
    call.changed = changed;
    call.file = std::move(file);
    calls.push_back(std::move(call));
}

bool RecordingSoundDevice::Init(int rate, int channelCount)
{
    mixRate = rate;
    // A second Init gives fresh channels, back at full volume with no plays counted, but leaves
    // loaded slots alone.
    channels.assign(channelCount > 0 ? channelCount : 0, Channel());
    for (Channel& channel : channels)
        channel.frequency = rate;
    open = true;
    Log(InitCall, -1, -1, channelCount, true);
    return true;
}

SoundSample* RecordingSoundDevice::LoadSample(int index, const std::string& path)
{
    if (index < 0)
    {
        Log(LoadCall, -1, -1, 0, false, path);
        return nullptr;
    }
    if (index >= int(slots.size()))
        slots.resize(index + 1);
    // The old sample goes before the new file is checked, so a failed reload leaves the slot
    // empty.
    if (slots[index])
        FreeSample(slots[index]->sample.get());
    // Accepts what the real device could decode, so missing and corrupt files fail here just
    // as they do on the mixer.
    bool ok = open && SoundFileKind::Of(path) != SoundFileKind::Unknown;
    // On failure the sample is logged as -1, while value still tells which slot was asked for.
    Log(LoadCall, -1, ok ? index : -1, index, ok, path);
    if (!ok)
        return nullptr;
    slots[index] = std::make_unique<Slot>();
    slots[index]->sample = std::make_unique<SoundSample>(index);
    slots[index]->file = path;
    return slots[index]->sample.get();
}

void RecordingSoundDevice::SetSampleMode(SoundSample* sample, int mode)
{
    if (sample)
        sample->mode = mode;
    Log(ModeCall, -1, sample ? sample->index : -1, mode, sample != nullptr);
}

void RecordingSoundDevice::PlaySound(int channel, SoundSample* sample)
{
    Channel* state = At(channel);
    bool ok = state && sample;
    if (ok)
    {
        state->sample = sample->index;
        // Because of this reset, asking for the mixing rate straight after a play is logged as
        // unchanged.
        state->frequency = mixRate;
        state->paused = false;
        ++state->plays;
    }
    Log(PlayCall, channel, sample ? sample->index : -1, 0, ok,
        sample ? FileOf(sample->index) : std::string());
}

void RecordingSoundDevice::StopSound(int channel)
{
    Channel* state = At(channel);
    // Samples never run out by themselves here, so a channel counts as playing until it is stopped
    // or its sample is freed.
    bool changed = state && state->sample != -1;
    if (state)
        state->sample = -1;
    Log(StopCall, channel, -1, 0, changed);
}

void RecordingSoundDevice::SetVolume(int channel, int volume)
{
    Channel* state = At(channel);
    int clamped = ClampVolume(volume);
    bool changed = state && state->volume != clamped;
    if (state)
        state->volume = clamped;
    // The log keeps the volume as passed, while the comparison uses the clamped one: 300 on a
    // channel at 255 is logged as 300, unchanged.
    Log(VolumeCall, channel, state ? state->sample : -1, volume, changed);
}

void RecordingSoundDevice::SetFrequency(int channel, int hz)
{
    Channel* state = At(channel);
    // A rate of zero or less is logged but leaves the channel alone.
    bool changed = state && hz > 0 && state->frequency != hz;
    if (changed)
        state->frequency = hz;
    Log(FrequencyCall, channel, state ? state->sample : -1, hz, changed);
}

void RecordingSoundDevice::SetPaused(int channel, bool paused)
{
    Channel* state = At(channel);
    bool changed = state && state->paused != paused;
    if (state)
        state->paused = paused;
    Log(PauseCall, channel, state ? state->sample : -1, paused ? 1 : 0, changed);
}

void RecordingSoundDevice::FreeSample(SoundSample* sample)
{
    // The pointer must match the one its slot holds, which turns away samples of another device.
    // Its index is read first, so it must still point to a live sample.
    if (!sample || sample->index >= int(slots.size()) || !slots[sample->index] ||
        slots[sample->index]->sample.get() != sample)
    {
        Log(FreeCall, -1, -1, 0, false);
        return;
    }
    int index = sample->index;
    for (Channel& channel : channels)
        if (channel.sample == index)
            channel.sample = -1;
    // Logged before the reset, which destroys the file name along with the sample.
    Log(FreeCall, -1, index, 0, true, slots[index]->file);
    slots[index].reset();
}

void RecordingSoundDevice::Close()
{
    // Samples dropped here get no FreeCall entries of their own; the log itself survives the
    // close.
    slots.clear();
    channels.clear();
    open = false;
    Log(CloseCall, -1, -1, 0, true);
}

std::string RecordingSoundDevice::FileOf(int index) const
{
    if (index < 0 || index >= int(slots.size()) || !slots[index])
        return std::string();
    return slots[index]->file;
}

int RecordingSoundDevice::LiveSamples() const
{
    int count = 0;
    for (const auto& slot : slots)
        count += slot ? 1 : 0;
    return count;
}

} // namespace Frame
