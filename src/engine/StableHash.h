#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace Frame
{

// 64-bit FNV-1a over values in a fixed byte order: the same inputs give the same hash on every
// build and run, which is what replays compare.
class StableHash
{
public:
    void Bytes(const void* data, size_t size)
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
        {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    void U32(uint32_t number)
    {
        for (int i = 0; i < 4; ++i)
        {
            const unsigned char byte = static_cast<unsigned char>(number >> (8 * i));
            Bytes(&byte, 1);
        }
    }
    void U64(uint64_t number)
    {
        U32(static_cast<uint32_t>(number));
        U32(static_cast<uint32_t>(number >> 32));
    }
    // Floats by their bits: a replay must match exactly, not nearly.
    void F32(float number)
    {
        uint32_t bits;
        std::memcpy(&bits, &number, sizeof bits);
        U32(bits);
    }
    void F64(double number)
    {
        uint64_t bits;
        std::memcpy(&bits, &number, sizeof bits);
        U64(bits);
    }
    void Text(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }

    // Sixteen hexadecimal digits, for messages.
    static std::string Hex(uint64_t number)
    {
        static const char digits[] = "0123456789abcdef";
        std::string text(16, '0');
        for (int i = 15; i >= 0; --i, number >>= 4)
            text[size_t(i)] = digits[number & 15];
        return text;
    }

    uint64_t value = 14695981039346656037ull;
};

} // namespace Frame
