#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TraceObjectSprite(JsonWriter& out, GameObject* object)
{
    (void)out;
    (void)object;
}

} // namespace Frame
