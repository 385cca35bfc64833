#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TraceObjectScript(JsonWriter& out, GameObject* object)
{
    (void)out;
    (void)object;
}

} // namespace Frame
