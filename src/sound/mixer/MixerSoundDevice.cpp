/*
 * Plays samples on numbered SDL_mixer channels and records, for each channel, which sample it
 * holds and where playback stands, so that the speed can change in mid-sound. LoadSample fills the
 * slots, which own the samples, and the playback calls work on channel records that point into
 * them. A channel therefore has to be halted before its sample's buffers go. Until Init succeeds,
 * and again after Close, the calls on channels and slots do nothing.
 */
#include "sound/mixer/MixerSoundDevice.h"

#include "engine/ContentFaults.h"
#include "sound/SoundFileKind.h"
#include "sound/SoundSample.h"
#include "sound/mixer/SoundLibraryErrors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <vector>

namespace Frame
{

namespace
{

// One slot's sound in one of two forms. With an empty path the chunk was decoded at load and stays
// until the sample is destroyed; with a path set the chunk comes and goes with use.
class MixerSample : public SoundSample
{
public:
    MixerSample(int slot, Mix_Chunk* loaded) : SoundSample(slot), chunk(loaded) {}
    // Compressed music: decoded when it first plays, dropped when no channel holds it.
    MixerSample(int slot, std::string file)
        : SoundSample(slot), chunk(nullptr), path(std::move(file))
    {
    }
    ~MixerSample() override
    {
        if (chunk)
            Mix_FreeChunk(chunk);
    }

    bool OnDemand() const { return !path.empty(); }
    // The decoded chunk, decoding it now if needed; null when it cannot be decoded.
    Mix_Chunk* Decoded()
    {
        // A failed decode is remembered, so a bad file is tried and reported once instead of at
        // each play.
        if (!chunk && OnDemand() && !failed)
        {
            chunk = Mix_LoadWAV(path.c_str());
            failed = !chunk;
            if (failed)
                ContentFaults::Report(path, "cannot decode the sound");
        }
        return chunk;
    }
    void Drop()
    {
        if (!OnDemand() || !chunk)
            return;
        Mix_FreeChunk(chunk);
        chunk = nullptr;
        atRate.clear();
    }

    Mix_Chunk* chunk;
    std::string path;
    bool failed = false;
    // The chunk converted for playback at other rates, made on first use.
    std::map<int, std::vector<Uint8>> atRate;
};

// What one channel is doing. The sample belongs to its slot, and the pointer stays set when a
// sound runs out by itself, so an ended track counts as held until the channel is stopped or given
// another sample.
struct ChannelState
{
    MixerSample* sample = nullptr;
    // Sample frames used up per second; when it equals the device rate, the sample plays at its
    // own speed.
    int hz = 0;
    // Where playback stood, in frames of the sample, at startTicks.
    double startFrame = 0.0;
    Uint32 startTicks = 0;
    bool paused = false;
    // Points into a converted buffer when the channel plays at another rate.
    Mix_Chunk view = {};
};

// Speeds beyond this would turn one short effect into megabytes of converted audio.
constexpr int MaxSpeedFactor = 8;

bool reportedSilence = false;

} // namespace

struct MixerSoundDevice::State
{
    bool open = false;
    int rate = 0;
    int frameBytes = 4;
    Uint16 format = AUDIO_S16SYS;
    int outChannels = 2;
    // Sized in Init and left at that size while open, because SDL_mixer keeps the address of a
    // channel's view while it plays.
    std::vector<ChannelState> channels;
    std::vector<std::unique_ptr<MixerSample>> slots;

    // Frees a decoded-on-demand sample that no channel holds any more.
    void DropIfUnused(MixerSample* sample)
    {
        if (!sample || !sample->OnDemand())
            return;
        // The caller clears its own channel's sample first; otherwise that channel would count as
        // a holder and nothing would be dropped.
        for (const ChannelState& channel : channels)
            if (channel.sample == sample)
                return;
        sample->Drop();
    }

    ChannelState* At(int channel)
    {
        // Negative numbers are refused because SDL_mixer reads channel -1 as all channels in calls
        // such as Mix_HaltChannel.
        if (!open || channel < 0 || channel >= int(channels.size()))
            return nullptr;
        return &channels[channel];
    }

    double Position(const ChannelState& channel) const
    {
        if (channel.paused)
            return channel.startFrame;
        // From frame 0 at 22050 hz, 2000 ms give frame 44100. The unsigned subtraction survives a
        // wrap of the tick counter. Once a sound has ended, the result can lie past its last
        // frame.
        return channel.startFrame + (SDL_GetTicks() - channel.startTicks) * 0.001 * channel.hz;
    }

    const std::vector<Uint8>* Converted(MixerSample* sample, int hz)
    {
        // A std::map keeps its elements in place, so a buffer that one channel is playing does not
        // move when another rate is added.
        auto found = sample->atRate.find(hz);
        if (found != sample->atRate.end())
            return &found->second;
        // Treating the data as recorded at `hz` and converting it to the mixing rate plays it
        // at hz / rate of its own speed.
        SDL_AudioStream* stream =
            SDL_NewAudioStream(format, Uint8(outChannels), hz, format, Uint8(outChannels), rate);
        if (!stream)
            return nullptr;
        std::vector<Uint8> data;
        // The flush pushes out the tail that the resampler holds back for more input; without it
        // the end of the sound would be missing.
        if (SDL_AudioStreamPut(stream, sample->chunk->abuf, int(sample->chunk->alen)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0)
        {
            data.resize(size_t(SDL_AudioStreamAvailable(stream)));
            int got = SDL_AudioStreamGet(stream, data.data(), int(data.size()));
            data.resize(got > 0 ? size_t(got) : 0);
        }
        SDL_FreeAudioStream(stream);
        // A failed conversion is kept as an empty buffer, so it is not repeated for this rate, and
        // the caller has to test for empty.
        return &(sample->atRate[hz] = std::move(data));
    }
};

MixerSoundDevice::MixerSoundDevice() : state(std::make_unique<State>()) {}

MixerSoundDevice::~MixerSoundDevice()
{
    Close();
}

bool MixerSoundDevice::IsOpen() const
{
    return state->open;
}

size_t MixerSoundDevice::DecodedBytes() const
{
    size_t bytes = 0;
    for (const std::unique_ptr<MixerSample>& sample : state->slots)
        if (sample && sample->chunk)
            bytes += sample->chunk->alen;
    return bytes;
}

bool MixerSoundDevice::Init(int mixRate, int channelCount)
{
    if (state->open)
        return true;
    const char* problem = nullptr;
    SoundLibraryErrors::Silence();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        problem = "no audio driver";
    else if (Mix_OpenAudioDevice(mixRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
    {
        problem = "no audio device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (problem)
    {
        if (!reportedSilence)
            std::fprintf(stderr, "duskfold: %s (%s); the game runs without sound\n", problem,
                         SDL_GetError());
        reportedSilence = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    int frequency = mixRate;
    Uint16 format = AUDIO_S16SYS;
    int outChannels = 2;
    Mix_QuerySpec(&frequency, &format, &outChannels);
    state->rate = frequency;
    state->format = format;
    state->outChannels = outChannels;
    // Chunks are decoded to the opened format, so its figures turn bytes into frames: 16 bits on 2
    // channels make 16 / 8 * 2 = 4 bytes.
    state->frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * outChannels;
    state->channels.assign(size_t(channelCount > 0 ? channelCount : 0), ChannelState());
    Mix_AllocateChannels(channelCount);
    state->open = true;
    return true;
}

SoundSample* MixerSoundDevice::LoadSample(int index, const std::string& path)
{
    if (!state->open || index < 0)
        return nullptr;
    // The old sample is destroyed even when the load below fails, so earlier pointers to this
    // slot's sample are dead either way.
    if (index < int(state->slots.size()) && state->slots[index])
        FreeSample(state->slots[index].get());
    // Music is compressed and long: decoding every track at start costs seconds of CPU and
    // tens of megabytes, so only its header is checked now.
    std::unique_ptr<MixerSample> sample;
    if (SoundFileKind::Of(path) == SoundFileKind::Mp3)
        sample = std::make_unique<MixerSample>(index, path);
    else if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str()))
        sample = std::make_unique<MixerSample>(index, chunk);
    else
        return nullptr;
    if (index >= int(state->slots.size()))
        state->slots.resize(size_t(index) + 1);
    state->slots[index] = std::move(sample);
    return state->slots[index].get();
}

void MixerSoundDevice::SetSampleMode(SoundSample* sample, int mode)
{
    if (sample)
        sample->mode = mode;
}

void MixerSoundDevice::PlaySound(int channel, SoundSample* sample)
{
    ChannelState* target = state->At(channel);
    if (!target || !sample)
        return;
    auto* mixerSample = static_cast<MixerSample*>(sample);
    MixerSample* previous = target->sample;
    // A sample replayed on its own channel skips the drop, so it starts over without another
    // decode.
    if (previous != mixerSample)
    {
        // The old track goes before the new one is decoded, so two never overlap in memory.
        Mix_HaltChannel(channel);
        target->sample = nullptr;
        state->DropIfUnused(previous);
    }
    Mix_Chunk* chunk = mixerSample->Decoded();
    if (!chunk)
    {
        Mix_HaltChannel(channel);
        target->sample = nullptr;
        return;
    }
    // Zero extra loops, so the sound plays once. The chunk runs at the device rate and hz goes
    // back to it, so another speed has to be set after each PlaySound.
    Mix_PlayChannel(channel, chunk, 0);
    target->sample = mixerSample;
    target->hz = state->rate;
    target->startFrame = 0.0;
    target->startTicks = SDL_GetTicks();
    target->paused = false;
}

void MixerSoundDevice::StopSound(int channel)
{
    ChannelState* target = state->At(channel);
    if (!target)
        return;
    Mix_HaltChannel(channel);
    MixerSample* previous = target->sample;
    target->sample = nullptr;
    state->DropIfUnused(previous);
}

void MixerSoundDevice::SetVolume(int channel, int volume)
{
    if (!state->At(channel))
        return;
    // Adding half of MaxVolume makes the integer division round to the nearest step instead of
    // down.
    Mix_Volume(channel, (ClampVolume(volume) * MIX_MAX_VOLUME + MaxVolume / 2) / MaxVolume);
}

void MixerSoundDevice::SetFrequency(int channel, int hz)
{
    ChannelState* target = state->At(channel);
    if (!target || hz <= 0)
        return;
    int rate = state->rate;
    if (hz < rate / MaxSpeedFactor)
        hz = rate / MaxSpeedFactor;
    if (hz > rate * MaxSpeedFactor)
        hz = rate * MaxSpeedFactor;
    if (hz == target->hz)
        return;
    MixerSample* sample = target->sample;
    // A paused channel still counts as playing here, so its speed changes too. With nothing
    // playing only hz is noted, and the next PlaySound resets it.
    if (!sample || !sample->chunk || !Mix_Playing(channel))
    {
        target->hz = hz;
        return;
    }

    // SDL_mixer has no per-channel rate, so the channel goes on from the same spot in a copy
    // of the sample converted for the new rate.
    double frames = double(sample->chunk->alen / Uint32(state->frameBytes));
    // Read before hz and startTicks change below, since Position depends on both.
    double position = state->Position(*target);
    const Uint8* data = sample->chunk->abuf;
    size_t bytes = sample->chunk->alen;
    if (hz != rate)
    {
        const std::vector<Uint8>* converted = state->Converted(sample, hz);
        if (!converted || converted->empty())
            return;
        data = converted->data();
        bytes = converted->size();
    }
    size_t convertedFrames = bytes / size_t(state->frameBytes);
    // Keeps the same relative spot. At a rate of 44100, a sample of 44100 frames converted for hz
    // 22050 has about 88200 frames, so position 11025 becomes offset 22050.
    size_t offset = frames > 0 ? size_t(position / frames * double(convertedFrames)) : 0;
    bool paused = target->paused;
    Mix_HaltChannel(channel);
    target->hz = hz;
    target->startFrame = position;
    target->startTicks = SDL_GetTicks();
    if (offset >= convertedFrames)
        return;
    target->view.allocated = 0;
    target->view.abuf = const_cast<Uint8*>(data) + offset * size_t(state->frameBytes);
    target->view.alen = Uint32((convertedFrames - offset) * size_t(state->frameBytes));
    target->view.volume = MIX_MAX_VOLUME;
    Mix_PlayChannel(channel, &target->view, 0);
    // Mix_PlayChannel starts the channel running, so a pause has to be put back.
    if (paused)
        Mix_Pause(channel);
}

void MixerSoundDevice::SetPaused(int channel, bool paused)
{
    ChannelState* target = state->At(channel);
    // A repeated resume would move startTicks forward and lose the time played since the first
    // one.
    if (!target || target->paused == paused)
        return;
    if (paused)
    {
        target->startFrame = state->Position(*target);
        Mix_Pause(channel);
    }
    else
    {
        target->startTicks = SDL_GetTicks();
        Mix_Resume(channel);
    }
    target->paused = paused;
}

void MixerSoundDevice::FreeSample(SoundSample* sample)
{
    // The open test comes before the read of index because Close has already destroyed the
    // samples. The slot comparison turns away a sample that another device handed out.
    if (!sample || !state->open || sample->index >= int(state->slots.size()) ||
        state->slots[sample->index].get() != sample)
        return;
    for (size_t channel = 0; channel < state->channels.size(); ++channel)
        if (state->channels[channel].sample == sample)
        {
            Mix_HaltChannel(int(channel));
            state->channels[channel].sample = nullptr;
        }
    state->slots[sample->index].reset();
}

void MixerSoundDevice::Close()
{
    if (!state->open)
        return;
    // Channels stop first because their views point into the samples' buffers; the samples then go
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    state->slots.clear();
    state->channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state->open = false;
}

} // namespace Frame
