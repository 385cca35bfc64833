#include "engine/GameState.h"

namespace Frame
{

ShownState* gShownState = nullptr;

} // namespace Frame
