#include "sound/SoundManager.h"

namespace Frame
{

SoundManager* gSound = nullptr;

SoundManager::SoundManager() { gSound = this; }

SoundManager::~SoundManager()
{
    if (gSound == this)
        gSound = nullptr;
}

void SoundManager::Update(float) {}

} // namespace Frame
