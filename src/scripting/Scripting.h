#pragma once

#include "engine/ISystem.h"

namespace Frame
{

class Scripting : public ISystem
{
public:
    Scripting();
    ~Scripting() override;

    void Update(float dt) override;
    std::string GetName() override { return "Scripting"; }
};

extern Scripting* gScripting;

} // namespace Frame
