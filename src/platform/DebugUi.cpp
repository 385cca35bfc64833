/*
 * Both hooks do nothing: the event is ignored and Terminate releases nothing.
 */
#include "platform/DebugUi.h"

namespace Frame
{

bool DebugUi::HandleEvent(const WindowEvent&) { return false; }
void DebugUi::Terminate() {}

} // namespace Frame
