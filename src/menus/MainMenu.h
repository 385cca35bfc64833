#pragma once

#include "engine/ISystem.h"

namespace Frame
{

class MainMenu : public ISystem
{
public:
    ~MainMenu() override;

    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "MainMenu"; }

    int mode = 0;
};

extern MainMenu* gMainMenu;

} // namespace Frame
