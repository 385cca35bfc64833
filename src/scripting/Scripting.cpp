#include "scripting/Scripting.h"

namespace Frame
{

Scripting* gScripting = nullptr;

Scripting::Scripting()
{
    if (!gScripting)
        gScripting = this;
}

Scripting::~Scripting()
{
    if (gScripting == this)
        gScripting = nullptr;
}

void Scripting::Update(float) {}

} // namespace Frame
