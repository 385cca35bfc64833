/*
 * Generates test tones, stores them as WAV or MP3, and reads back or measures raw audio, with
 * 44100 Hz 16-bit stereo as the shared format. Sample vectors are interleaved, left then right, so
 * a frame is two entries. Encoding and measuring run lame and sox through the shell, and their
 * exit status or printed text becomes the result. No state is kept between calls; files on disk
 * carry data from one step to the next.
 */
#include "TestAudio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Frame
{

namespace
{

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 is written as 34 12.
void Put16(std::ofstream& out, uint16_t value)
{
    out.put(char(value & 0xFF));
    out.put(char(value >> 8));
}

void Put32(std::ofstream& out, uint32_t value)
{
    Put16(out, uint16_t(value & 0xFFFF));
    Put16(out, uint16_t(value >> 16));
}

std::string Quote(const std::string& text)
{
    return "'" + text + "'";
}

} // namespace

std::vector<int16_t> TestAudio::Tone(double seconds, double hz, double amplitude)
{
    size_t frames = size_t(seconds * 44100.0);
    std::vector<int16_t> data(frames * 2);
    for (size_t i = 0; i < frames; ++i)
    {
        // Amplitude is a fraction of full scale; above 1.0 the peaks no longer fit in 16 bits.
        double value = amplitude * std::sin(2.0 * M_PI * hz * double(i) / 44100.0);
        data[2 * i] = data[2 * i + 1] = int16_t(std::lround(value * 32767.0));
    }
    return data;
}

bool TestAudio::WriteWav(const std::string& path, const std::vector<int16_t>& stereo)
{
    std::ofstream out(path, std::ios::binary);
    uint32_t bytes = uint32_t(stereo.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 36 header bytes follow, then the
    // samples. One second is 176400 data bytes, so 176436 goes here.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 2);
    Put32(out, 44100);
    Put32(out, 44100 * 4);
    Put16(out, 4);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (int16_t sample : stereo)
        Put16(out, uint16_t(sample));
    // Stream errors stick, so a failed open also ends up here as false.
    return bool(out);
}

bool TestAudio::WriteMp3(const std::string& path, const std::vector<int16_t>& stereo)
{
    std::string wav = path + ".wav";
    if (!WriteWav(wav, stereo))
        return false;
    std::string command = "lame --quiet -b 128 " + Quote(wav) + " " + Quote(path);
    bool ok = std::system(command.c_str()) == 0;
    std::remove(wav.c_str());
    return ok;
}

bool TestAudio::HaveTool(const char* name)
{
    std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::vector<int16_t> TestAudio::ReadRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> data;
    unsigned char pair[2];
    // A trailing odd byte is dropped, and a file that can't be opened gives an empty vector.
    while (in.read(reinterpret_cast<char*>(pair), 2))
        data.push_back(int16_t(uint16_t(pair[0] | (pair[1] << 8))));
    return data;
}

long TestAudio::FirstSoundFrame(const std::vector<int16_t>& stereo)
{
    for (size_t i = 0; i < stereo.size(); ++i)
        if (stereo[i] != 0)
            return long(i / 2);
    return -1;
}

double TestAudio::SoxStat(const std::string& rawPath, double start, double seconds,
                          const std::string& band, const std::string& figure)
{
    std::ostringstream command;
    // Only the left channel is measured.
    command << "sox -t raw -r 44100 -e signed -b 16 -c 2 " << Quote(rawPath) << " -n remix 1";
    // A narrow transition band keeps a tone in the pass band at its full level; filtering
    // before the trim keeps the filter's start-up out of the window.
    if (!band.empty())
        command << " sinc -t 30 " << band;
    // sox prints its stat report on stderr, which the pipe would miss without the redirect.
    command << " trim " << start << " " << seconds << " stat 2>&1";
    std::FILE* pipe = popen(command.str().c_str(), "r");
    if (!pipe)
        return -1.0;
    char line[256];
    double value = -1.0;
    while (std::fgets(line, sizeof line, pipe))
    {
        // sox pads its labels with runs of spaces.
        std::string text;
        for (const char* c = line; *c; ++c)
            if (*c != ' ' || (!text.empty() && text.back() != ' '))
                text += *c;
        // The label is matched as a prefix after the spaces are collapsed, so "RMS     amplitude:"
        // matches "RMS amplitude". If several lines match, the last one wins.
        if (text.compare(0, figure.size(), figure) != 0)
            continue;
        size_t colon = text.find(':');
        if (colon != std::string::npos)
            value = std::atof(text.c_str() + colon + 1);
    }
    pclose(pipe);
    return value;
}

} // namespace Frame
