#pragma once

namespace Frame
{

// Stands between the game loop and its passes.
class IPassGate
{
public:
    virtual ~IPassGate() = default;

    // Called before each pass; false skips it (the gate then keeps the window alive itself).
    virtual bool BeforePass() = 0;
};

} // namespace Frame
