#include "levels/StateMusic.h"

#include "sound/SoundManager.h"

namespace Frame
{

// The sound manager does not offer track selection yet; these are the calls it will serve.
void StateMusic::Play(int state)
{
    (void)state;
}

void StateMusic::Victory() {}

void StateMusic::PauseEffects() {}

} // namespace Frame
