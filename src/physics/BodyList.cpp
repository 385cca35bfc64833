/*
 * Splices bodies in and out in constant time, using first and last where a neighbour is null.
 * Unlink requires a body that is currently in this same list, since count drops regardless.
 */
#include "physics/BodyList.h"

#include "physics/Body.h"

namespace Frame
{

void BodyList::Append(Body* body)
{
    body->previousBody = last;
    body->nextBody = nullptr;
    if (last)
        last->nextBody = body;
    else
        first = body;
    last = body;
    ++count;
}

void BodyList::Unlink(Body* body)
{
    if (body->previousBody)
        body->previousBody->nextBody = body->nextBody;
    else
        first = body->nextBody;
    if (body->nextBody)
        body->nextBody->previousBody = body->previousBody;
    else
        last = body->previousBody;
    body->nextBody = body->previousBody = nullptr;
    --count;
}

} // namespace Frame
