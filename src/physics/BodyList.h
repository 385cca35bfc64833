#pragma once

#include "engine/IntrusiveList.h"
#include "physics/Body.h"

namespace Frame
{

// Bodies in creation order, threaded through Body::nextBody / previousBody.
class BodyList : public IntrusiveList<Body, &Body::nextBody, &Body::previousBody>
{
};

} // namespace Frame
