#include "gameplay/GameLogic.h"

#include "gameplay/PowerUp.h"

#include <cstdlib>
#include <ctime>

namespace Frame
{

GameLogic* gLogic = nullptr;
bool GameLogic::useFixedSeed = false;
unsigned GameLogic::fixedSeed = 0;

GameLogic::GameLogic()
{
    gLogic = this;
    PowerUp::RegisterKeyword();
}

GameLogic::~GameLogic()
{
    if (gLogic == this)
        gLogic = nullptr;
}

void GameLogic::SendMessage(Message*) {}

void GameLogic::Initialize()
{
    std::srand(useFixedSeed ? fixedSeed : static_cast<unsigned>(std::time(nullptr)));
    parkedPlayer = nullptr;
    pauseMenu = nullptr;
    bossCount = 0;
    cursorVisible = true;
    focusPaused = false;
    for (bool& present : powerUpPresent)
        present = false;
    respawnTimer = -1.0f;
    shiftEffectTimer = -1.0f;
    shiftEffectPos = Vector2();
    shiftEffectStep = Vector2();
}

void GameLogic::Update(float) {}

} // namespace Frame
