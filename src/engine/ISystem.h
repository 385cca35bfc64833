#pragma once

#include <string>

namespace Frame
{

class Message;

class ISystem
{
public:
    // Told every broadcast, in system order; the message lives only during the call.
    virtual void SendMessage(Message* message) { (void)message; }
    // One step of the pass; dt is the engine's current step in seconds.
    virtual void Update(float dt) = 0;
    // The system's name, for reports and tests.
    virtual std::string GetName() = 0;
    // Once, after every system is made and before the first pass, in system order.
    virtual void Initialize() {}
    virtual ~ISystem() = default;
};

} // namespace Frame
