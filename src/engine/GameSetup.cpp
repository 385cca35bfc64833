/*
 * Builds the engine and its systems around the given window and input backends, and takes them
 * down again. A failed Start leaves gEngine null, so a Shutdown after it does nothing.
 */
#include "engine/GameSetup.h"

#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "levels/GameStateManager.h"
#include "menus/MainMenu.h"
#include "objects/GameObjectFactory.h"
#include "particles/ParticleSystem.h"
#include "physics/Physics.h"
#include "platform/Input.h"
#include "platform/WindowsSystem.h"
#include "scripting/Scripting.h"
#include "sound/SoundManager.h"

namespace Frame
{

bool GameSetup::Start(IWindowBackend* windowBackend, IInputBackend* inputBackend)
{
    // Each run tells its own faults, even when one process starts the game more than once.
    ContentFaults::Clear();
    Engine* engine = new Engine();
    // The window comes before the other systems, so a failure has just two objects to undo.
    WindowsSystem* windows = new WindowsSystem("Duskfold", 800, 600, windowBackend);
    if (!windows->created)
    {
        // Not yet added to the engine, so DestroySystems would not reach it.
        delete windows;
        delete engine;
        return false;
    }
    Graphics* graphics = new Graphics();
    graphics->AttachWindow(windowBackend, 800, 600);
    Input* input = new Input(inputBackend);
    input->InitDevices(inputBackend);

    GameStateManager* states = new GameStateManager();
    // This order is also the order of updates and messages: the state manager goes first in each
    // pass, the particles last.
    engine->AddSystem(states);
    engine->AddSystem(windows);
    engine->AddSystem(new GameObjectFactory());
    engine->AddSystem(graphics);
    engine->AddSystem(new Scripting());
    engine->AddSystem(new Physics());
    engine->AddSystem(new SoundManager());
    engine->AddSystem(input);
    engine->AddSystem(new GameLogic());
    engine->AddSystem(new MainMenu());
    engine->AddSystem(new ParticleSystem());

    // Set before InitializeSystems, so the Intro state is in place when the systems initialise.
    states->currentState = GameState::Intro;
    windows->Show();
    engine->InitializeSystems();
    return true;
}

void GameSetup::Shutdown()
{
    if (!gEngine)
        return;
    // The engine's destructor does not delete the systems, so this must come first; gEngine also
    // stays set while their destructors run.
    gEngine->DestroySystems();
    delete gEngine;
}

} // namespace Frame
