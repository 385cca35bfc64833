#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Frame
{

class Replay;

// The folder of saved replays: the latest attempts and the best run of each level.
class ReplayStore
{
public:
    static constexpr int KeptLatest = 20;

    struct Entry
    {
        std::string path;
        int level = 0;
        int64_t recordedAt = 0;
        double score = 0.0;
        int outcome = 0;
        uint32_t passes = 0;
        bool best = false;
    };

    // $XDG_DATA_HOME/duskfold/replays; empty when there is no home.
    static std::string Folder();
    // Writes the replay atomically, keeps it as its level's best when it beats the one there,
    // and removes the oldest beyond the latest KeptLatest. False when it could not be written.
    static bool Save(const std::string& folder, const Replay& replay);
    // The readable replays in the folder, newest first, each level's best among them.
    static std::vector<Entry> List(const std::string& folder);
    // Reads and checks a replay file; nothing, with the reason, when it cannot be read or is
    // not a whole replay.
    static std::optional<Replay> Open(const std::string& path, std::string& why);
    // Why this game must not play the replay (another version or other content, against the
    // content folder in use); empty when it may.
    static std::string Refusal(const Replay& replay);
    // Whether a beats b as a level's best: a clear beats any other ending, then the score.
    static bool Better(const Entry& a, const Entry& b);
};

} // namespace Frame
