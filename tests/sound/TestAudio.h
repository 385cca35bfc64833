#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Frame
{

// Makes small sound files and measures the mixer's disk output with sox.
class TestAudio
{
public:
    // Interleaved stereo, 44100 Hz.
    static std::vector<int16_t> Tone(double seconds, double hz, double amplitude);
    static bool WriteWav(const std::string& path, const std::vector<int16_t>& stereo);
    // Encodes through lame; false when lame is missing or fails.
    static bool WriteMp3(const std::string& path, const std::vector<int16_t>& stereo);
    static bool HaveTool(const char* name);

    // Raw 16-bit stereo at 44100 Hz, as the disk audio driver writes it.
    static std::vector<int16_t> ReadRaw(const std::string& path);
    // Index of the first frame that is not silent, or -1.
    static long FirstSoundFrame(const std::vector<int16_t>& stereo);

    // One of sox's "stat" figures ("RMS amplitude", "Rough frequency", ...) for `seconds` of
    // the raw file from `start`, after an optional band-pass ("300-500"); negative on failure.
    static double SoxStat(const std::string& rawPath, double start, double seconds,
                          const std::string& band, const std::string& figure);
};

} // namespace Frame
