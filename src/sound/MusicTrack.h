#pragma once

namespace Frame
{

class SoundSample;

struct MusicTrack
{
    SoundSample* sample = nullptr;
    // How long it plays before it is started again from its beginning.
    int seconds = 0;
};

} // namespace Frame
