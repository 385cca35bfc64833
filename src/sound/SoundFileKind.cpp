/*
 * Tells WAVE from MP3 by a file's first twelve bytes.
 */
#include "sound/SoundFileKind.h"

#include <fstream>

namespace Frame
{

SoundFileKind::Kind SoundFileKind::Of(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char head[12] = {};
    // Shorter files are Unknown even if they begin with a valid tag.
    if (!file.read(reinterpret_cast<char*>(head), sizeof head))
        return Unknown;
    const bool wave = head[0] == 'R' && head[1] == 'I' && head[2] == 'F' && head[3] == 'F' &&
                      head[8] == 'W' && head[9] == 'A' && head[10] == 'V' && head[11] == 'E';
    if (wave)
        return Wave;
    const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    // Eleven set bits mark a frame: 0xFF 0xFB passes, since 0xFB & 0xE0 is 0xE0.
    const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return id3 || frameSync ? Mp3 : Unknown;
}

} // namespace Frame
