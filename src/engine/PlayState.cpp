#include "engine/PlayState.h"

namespace Frame
{

PlayState* gPlay = nullptr;

} // namespace Frame
