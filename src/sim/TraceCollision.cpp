#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TraceCollision(JsonWriter& out, const CollisionMessage* message)
{
    (void)out;
    (void)message;
}

} // namespace Frame
