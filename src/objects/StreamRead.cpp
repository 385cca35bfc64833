/*
 * Reads fields with formatted extraction, so values may be parted by spaces or line breaks, and a
 * Vector2 is x then y.
 */
#include "objects/StreamRead.h"

#include "objects/Vector2.h"

namespace Frame
{

void StreamRead(std::istream& stream, std::string& value) { stream >> value; }
void StreamRead(std::istream& stream, int& value) { stream >> value; }
void StreamRead(std::istream& stream, float& value) { stream >> value; }

void StreamRead(std::istream& stream, Vector2& value)
{
    stream >> value.x;
    stream >> value.y;
}

} // namespace Frame
