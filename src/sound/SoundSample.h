#pragma once

namespace Frame
{

// A loaded sample as a sound device hands it out; each device keeps its own data behind it.
class SoundSample
{
public:
    explicit SoundSample(int slot) : index(slot) {}
    virtual ~SoundSample() = default;
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    // The slot it was loaded under.
    int index;
    // As last set; 0 until then.
    int mode = 0;
};

} // namespace Frame
