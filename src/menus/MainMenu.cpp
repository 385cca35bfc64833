#include "menus/MainMenu.h"

namespace Frame
{

MainMenu* gMainMenu = nullptr;

MainMenu::~MainMenu()
{
    if (gMainMenu == this)
        gMainMenu = nullptr;
}

void MainMenu::Initialize() { gMainMenu = this; }

void MainMenu::Update(float) {}

} // namespace Frame
