/*
 * The interface the engine drives: Update and GetName are required, while messages and
 * initialisation are ignored by default.
 */
#pragma once

#include <string>

namespace Frame
{

class Message;

class ISystem
{
public:
    virtual void SendMessage(Message* message) { (void)message; }
    virtual void Update(float dt) = 0;
    virtual std::string GetName() = 0;
    virtual void Initialize() {}
    virtual ~ISystem() = default;
};

} // namespace Frame
