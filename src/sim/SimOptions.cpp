/*
 * Turns duskfold-sim's command line into the fields of SimOptions. Parse walks the arguments from
 * left to right, fetches values through a small helper that also moves the index, and checks
 * numbers with ToLong. The first mistake ends it with a message, leaving the fields set so far as
 * they are. Which options are required is decided after the walk, since a replay check needs
 * fewer. A repeated option overwrites its earlier value, except --png, which adds to a list.
 */
#include "sim/SimOptions.h"

#include <cerrno>
#include <cstdlib>

namespace Frame
{

namespace
{
// Accepts a decimal number only if it fills the whole text and lies within low and high. "12x"
// fails because strtol stops at the x, and an empty text because the end pointer has not moved.
// The value is written even when the answer is false.
bool ToLong(const char* text, long low, long high, long& value)
{
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an old error left there would
    // reject a good number.
    errno = 0;
    value = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text && errno == 0 && value >= low && value <= high;
}
} // namespace

const char* SimOptions::Usage()
{
    return "usage: duskfold-sim --content DIR --passes N [--seed S] [--input FILE] "
           "[--trace FILE] [--state N] [--png PASS:FILE]... [--backbuffer W H] [--audio] "
           "[--record FILE] [--invincible] [--soak]\n"
           "       duskfold-sim --verify-replay FILE [--content DIR] [--any-content]";
}

bool SimOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        // Holds i by reference, so taking a value also steps past it and the loop does not read it
        // as an option. Whatever follows is taken as it stands: "--trace --audio" names a file
        // "--audio".
        auto next = [&](const char*& value)
        {
            if (i + 1 >= argc)
            {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        const char* value = nullptr;
        long number = 0;
        if (arg == "--content")
        {
            if (!next(value))
                return false;
            content = value;
        }
        else if (arg == "--passes")
        {
            if (!next(value))
                return false;
            if (!ToLong(value, 0, 1000000000L, number))
                return error = "--passes wants a whole number, not '" + std::string(value) + "'",
                       false;
            passes = number;
        }
        else if (arg == "--seed")
        {
            if (!next(value))
                return false;
            // The upper limit is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!ToLong(value, 0, 4294967295L, number))
                return error = "--seed wants a whole number, not '" + std::string(value) + "'",
                       false;
            hasSeed = true;
            seed = unsigned(number);
        }
        else if (arg == "--input")
        {
            if (!next(value))
                return false;
            inputPath = value;
        }
        else if (arg == "--trace")
        {
            if (!next(value))
                return false;
            tracePath = value;
        }
        else if (arg == "--state")
        {
            if (!next(value))
                return false;
            if (!ToLong(value, 0, 9, number))
                return error = "--state wants a state number 0 to 9", false;
            state = int(number);
        }
        else if (arg == "--png")
        {
            if (!next(value))
                return false;
            std::string pair = value;
            // Split at the first colon, so "120:shot:a.png" means pass 120 and the file
            // "shot:a.png". An empty file name is caught by the size test and an empty pass by
            // ToLong.
            size_t colon = pair.find(':');
            if (colon == std::string::npos || colon + 1 >= pair.size() ||
                !ToLong(pair.substr(0, colon).c_str(), 0, 1000000000L, number))
                return error = "--png wants PASS:FILE", false;
            pngs.push_back(Png{number, pair.substr(colon + 1)});
        }
        else if (arg == "--audio")
            audio = true;
        else if (arg == "--verify-replay" || arg == "--record")
        {
            if (!next(value))
                return false;
            (arg == "--record" ? recordPath : verifyReplay) = value;
        }
        else if (arg == "--any-content")
            anyContent = true;
        else if (arg == "--soak")
            soak = true;
        else if (arg == "--invincible")
            invincible = true;
        else if (arg == "--backbuffer")
        {
            const char* w = nullptr;
            const char* h = nullptr;
            // The height is fetched only once the width was there, which keeps the two in
            // command-line order.
            if (!next(w) || !next(h))
                return false;
            long width = 0, height = 0;
            if (!ToLong(w, 16, 8192, width) || !ToLong(h, 16, 8192, height))
                return error = "--backbuffer wants a width and a height from 16 to 8192", false;
            backWidth = int(width);
            backHeight = int(height);
        }
        else
        {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    // A replay says how long it runs, and its content is the game's own unless told otherwise.
    if (!verifyReplay.empty())
        return true;
    if (content.empty())
        return error = "--content is required", false;
    // ToLong refuses negative counts, so a value below zero can only be the default, meaning the
    // option was not given. Zero passes are allowed.
    if (passes < 0)
        return error = "--passes is required", false;
    return true;
}

} // namespace Frame
