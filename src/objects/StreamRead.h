#pragma once

#include <istream>
#include <string>

namespace Frame
{

struct Vector2;

// Archetype field readers; a failed read leaves the stream failed, which ends the file scan.
void StreamRead(std::istream& stream, std::string& value);
void StreamRead(std::istream& stream, int& value);
void StreamRead(std::istream& stream, float& value);
void StreamRead(std::istream& stream, Vector2& value);

} // namespace Frame
