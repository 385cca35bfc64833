#pragma once

namespace Frame
{

class SoundSample;

// One effect the game plays on events.
struct SoundEffect
{
    SoundSample* sample = nullptr;
    // Frames left before the effect may start again.
    int cooldown = 0;
    // Factor on the effects volume.
    float volume = 0.0f;
    // Factor on the 44100 Hz playback rate.
    float frequency = 0.0f;
};

} // namespace Frame
