/*
 * Forwards the music and effect requests of state changes and the timeline to gSound, doing
 * nothing without a sound manager.
 */
#include "levels/StateMusic.h"

#include "sound/SoundManager.h"

namespace Frame
{

void StateMusic::Play(int state)
{
    if (gSound)
        gSound->SetStateMusic(state);
}

void StateMusic::Victory()
{
    if (gSound)
        gSound->SetMusic(gSound->victoryTrack, gSound->victoryTrack);
}

void StateMusic::PauseEffects()
{
    if (gSound)
        gSound->PauseEffects();
}

} // namespace Frame
