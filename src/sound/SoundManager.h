#pragma once

#include "engine/ISystem.h"

namespace Frame
{

class SoundManager : public ISystem
{
public:
    SoundManager();
    ~SoundManager() override;

    void Update(float dt) override;
    std::string GetName() override { return "SoundManager"; }
};

extern SoundManager* gSound;

} // namespace Frame
