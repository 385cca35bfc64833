#pragma once

#include <string>
#include <vector>

namespace Frame
{

// duskfold-sim's command line.
class SimOptions
{
public:
    // False with a message when an argument is missing, unknown or malformed.
    bool Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();

    std::string content;
    long passes = -1;
    bool hasSeed = false;
    unsigned seed = 0;
    std::string inputPath;
    std::string tracePath;
    // Extension points for later subsystems: state to load, screenshots, back-buffer size.
    int state = -1;
    struct Png
    {
        long pass;
        std::string file;
    };
    std::vector<Png> pngs;
    // Sound through the real mixer, passes paced to real time: for listening to a run.
    bool audio = false;
    int backWidth = 800;
    int backHeight = 600;
    // Replays: one to play headless and check, whether to play it on other content, and a
    // file to write the first level attempt of this run to.
    std::string verifyReplay;
    bool anyContent = false;
    // The ship loses no health (recording levels a bot cannot survive).
    bool invincible = false;
    std::string recordPath;
    // Random input every pass and a new game state every few thousand passes (SoakInput).
    bool soak = false;
};

} // namespace Frame
