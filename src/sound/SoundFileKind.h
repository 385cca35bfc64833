#pragma once

#include <string>

namespace Frame
{

// What a sound file holds, told from its first bytes without decoding it.
class SoundFileKind
{
public:
    enum Kind
    {
        Unknown = 0, // missing, too short, or neither kind below
        Wave = 1,    // RIFF/WAVE
        Mp3 = 2,     // an ID3 tag or an MPEG frame sync
    };

    static Kind Of(const std::string& path);
};

} // namespace Frame
