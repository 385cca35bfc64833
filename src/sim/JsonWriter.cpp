/*
 * Builds JSON text by appending, with a single flag, needComma, to place the commas. Whatever
 * completes a value sets it, and whatever opens a container or ends a key leaves it clear, so no
 * nesting is tracked. Callers must balance Begin and End and pair each key with a value
 * themselves.
 */
#include "sim/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace Frame
{

void JsonWriter::Separate()
{
    if (needComma)
        text += ',';
    needComma = false;
}

void JsonWriter::BeginObject()
{
    Separate();
    text += '{';
}

void JsonWriter::EndObject()
{
    text += '}';
    needComma = true;
}

void JsonWriter::BeginArray()
{
    Separate();
    text += '[';
}

void JsonWriter::EndArray()
{
    text += ']';
    needComma = true;
}

void JsonWriter::Key(const char* key)
{
    Separate();
    Value(key);
    text += ':';
    // Value has just set the flag; clearing it keeps a comma from following the colon, so two
    // fields give {"a":1,"b":2}.
    needComma = false;
}

void JsonWriter::Value(const std::string& value)
{
    Separate();
    text += '"';
    for (unsigned char c : value)
    {
        switch (c)
        {
        case '"':
            text += "\\\"";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            if (c < 0x20)
            {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                text += buffer;
            }
            else
                text += char(c);
        }
    }
    text += '"';
    needComma = true;
}

void JsonWriter::Value(const char* value) { Value(std::string(value ? value : "")); }

void JsonWriter::Value(double number)
{
    Separate();
    // JSON has no NaN or infinity. For finite numbers, nine significant digits are enough to read
    // any float back exactly.
    if (!std::isfinite(number))
        text += "null";
    else
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.9g", number);
        text += buffer;
    }
    needComma = true;
}

void JsonWriter::Value(int number)
{
    Separate();
    text += std::to_string(number);
    needComma = true;
}

void JsonWriter::Value(unsigned number)
{
    Separate();
    text += std::to_string(number);
    needComma = true;
}

void JsonWriter::Value(bool flag)
{
    Separate();
    text += flag ? "true" : "false";
    needComma = true;
}

void JsonWriter::Null()
{
    Separate();
    text += "null";
    needComma = true;
}

void JsonWriter::Raw(const std::string& json)
{
    Separate();
    text += json;
    needComma = true;
}

} // namespace Frame
