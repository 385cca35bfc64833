#pragma once

#include <string>

namespace Frame
{

// Just enough JSON for one trace line: objects, arrays, numbers, strings, booleans.
class JsonWriter
{
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(const char* key);

    void Value(const std::string& text);
    void Value(const char* text);
    void Value(double number);
    void Value(int number);
    void Value(unsigned number);
    void Value(bool flag);
    void Null();
    // Pre-serialised JSON, for parts built earlier.
    void Raw(const std::string& json);

    template <class T> void Field(const char* key, const T& value)
    {
        Key(key);
        Value(value);
    }

    const std::string& Text() const { return text; }
    void Clear()
    {
        text.clear();
        needComma = false;
    }

private:
    void Separate();

    std::string text;
    bool needComma = false;
};

} // namespace Frame
