#pragma once

#include <vector>

namespace Frame
{

class IPassGate;
class ISystem;
class Message;

class Engine
{
public:
    // The fixed step of a pass, in seconds.
    static constexpr float Step = 0.016f;
    // The slow-motion step while the ship crosses to the other playfield.
    static constexpr float CrossingStep = 0.004f;

    Engine();
    ~Engine();

    void AddSystem(ISystem* system);
    void InitializeSystems();
    void GameLoop();
    // One pass over every system; GameLoop repeats it while running.
    void Pass();
    void Broadcast(Message* message);
    void DestroySystems();

    float dt;
    bool running;
    std::vector<ISystem*> systems;

    // Asked before each pass of GameLoop whether to run it (a replay viewer holds play while
    // paused); null runs every pass.
    IPassGate* passGate = nullptr;

    // Lets tools watch every broadcast (the simulation trace); never set by the game.
    void (*broadcastObserver)(const Message* message, void* context) = nullptr;
    void* broadcastObserverContext = nullptr;
};

extern Engine* gEngine;

} // namespace Frame
