/*
 * Drives the systems in the order they were added, which serves initialising, passes and
 * broadcasts alike; destruction runs backwards. A Quit broadcast clears running, which GameLoop
 * tests between passes, so the pass under way still finishes.
 */
#include "engine/Engine.h"

#include "engine/IPassGate.h"
#include "engine/ISystem.h"
#include "engine/Message.h"

namespace Frame
{

Engine* gEngine = nullptr;

Engine::Engine() : running(true)
{
    gEngine = this;
}

Engine::~Engine()
{
    // A later engine may have taken the pointer; then it must stay.
    if (gEngine == this)
        gEngine = nullptr;
}

void Engine::AddSystem(ISystem* system)
{
    systems.push_back(system);
}

void Engine::InitializeSystems()
{
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->Initialize();
    // dt gets its first value here, after every Initialize, so passes must come later.
    dt = Step;
}

void Engine::Pass()
{
    // Systems may read and change dt mid-pass, so it is re-read for each one.
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->Update(dt);
}

void Engine::GameLoop()
{
    while (running)
        if (!passGate || passGate->BeforePass())
            Pass();
}

void Engine::Broadcast(Message* message)
{
    if (message->id == MessageId::Quit)
        running = false;
    if (broadcastObserver)
        broadcastObserver(message, broadcastObserverContext);
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i]->SendMessage(message);
}

void Engine::DestroySystems()
{
    for (size_t i = systems.size(); i-- > 0;)
    {
        delete systems[i];
        systems[i] = nullptr;
    }
}

} // namespace Frame
