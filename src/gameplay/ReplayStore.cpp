/*
 * Stores replays as files in one folder, under two kinds of name: time-stamped attempts and one
 * best file per level. Save writes the attempt, replaces the best if beaten, then prunes old
 * attempts; List parses the files back into summaries and hides duplicates. Open loads a single
 * replay, and Refusal tells whether it fits the running version and content. File names matter:
 * the prefix marks a best run, and the stamp gives the age order used for pruning.
 */
#include "gameplay/ReplayStore.h"

#include "engine/ContentHash.h"
#include "engine/StableHash.h"
#include "engine/UserFiles.h"
#include "gameplay/ReplayRecorder.h"
#include "platform/Replay.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace Frame
{

namespace
{
const char Extension[] = ".dfreplay";
const char BestPrefix[] = "best-";

std::string BestName(int level)
{
    // Level 3 gives "best-level3.dfreplay"; one fixed name per level means a new best overwrites
    // the old.
    return std::string(BestPrefix) + "level" + std::to_string(level) + Extension;
}

std::string StampName(const Replay& replay)
{
    const std::time_t when = std::time_t(replay.recordedAt);
    std::tm parts{};
    // UTC keeps names independent of the local time zone and clock changes. Time 0 at level 2
    // gives "19700101-000000-level2", and the fixed-width digits let plain text order follow time.
    gmtime_r(&when, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    return std::string(stamp) + "-level" + std::to_string(replay.level);
}

bool Read(const fs::path& path, ReplayStore::Entry& entry)
{
    std::string bytes;
    // Unreadable and unparsable files both return false with the entry untouched, so callers can
    // skip them.
    if (!UserFiles::Read(path.string(), bytes, Replay::MaxFileBytes))
        return false;
    std::optional<Replay> replay = Replay::Parse(bytes, nullptr);
    if (!replay)
        return false;
    entry.path = path.string();
    entry.level = replay->level;
    entry.recordedAt = replay->recordedAt;
    entry.score = replay->score;
    entry.outcome = replay->outcome;
    entry.passes = replay->Passes();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    entry.best = path.filename().string().rfind(BestPrefix, 0) == 0;
    return true;
}

ReplayStore::Entry EntryOf(const Replay& replay)
{
    // Enough for Better, which looks at outcome and score; path, time and passes keep their
    // defaults.
    ReplayStore::Entry entry;
    entry.level = replay.level;
    entry.score = replay.score;
    entry.outcome = replay.outcome;
    return entry;
}

// The latest attempts by name, which starts with the time they were recorded.
std::vector<fs::path> Latest(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    // The error code keeps a missing folder from throwing: the loop doesn't run and the list is
    // empty.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        // Best files are left out, so pruning in Save can't remove them.
        if (it->path().extension() == Extension && name.rfind(BestPrefix, 0) != 0)
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b)
              { return a.filename().string() > b.filename().string(); });
    return files;
}
} // namespace

std::optional<Replay> ReplayStore::Open(const std::string& path, std::string& why)
{
    std::string bytes;
    if (!UserFiles::Read(path, bytes, Replay::MaxFileBytes + 1))
    {
        why = "cannot be read";
        return std::nullopt;
    }
    std::string error;
    std::optional<Replay> replay = Replay::Parse(bytes, &error);
    // `why` is written only on failure.
    if (!replay)
        why = error;
    return replay;
}

std::string ReplayStore::Refusal(const Replay& replay)
{
    // Version is compared before content, so a replay that differs in both reports the version.
    if (replay.gameVersion != ReplayRecorder::GameVersion())
        return "recorded by Duskfold " + replay.gameVersion + " and this is " +
               ReplayRecorder::GameVersion();
    const uint64_t here = ContentHash::Current();
    if (replay.contentHash != here)
        return "recorded with other content (content " + StableHash::Hex(replay.contentHash) +
               ", this folder " + StableHash::Hex(here) + ")";
    return std::string();
}

std::string ReplayStore::Folder()
{
    const std::string data = UserFiles::DataDir();
    return data.empty() ? std::string() : data + "/replays";
}

bool ReplayStore::Better(const Entry& a, const Entry& b)
{
    // A clear with score 100 beats a death with 900; scores count only when both or neither
    // cleared. Equal runs return false, so the older best stays.
    const bool aCleared = a.outcome == Replay::Cleared;
    const bool bCleared = b.outcome == Replay::Cleared;
    if (aCleared != bCleared)
        return aCleared;
    return a.score > b.score;
}

bool ReplayStore::Save(const std::string& folder, const Replay& replay)
{
    if (folder.empty())
        return false;
    const std::string bytes = replay.Serialize();
    const std::string stem = folder + "/" + StampName(replay);
    std::string path = stem + Extension;
    std::error_code error;
    // Attempts at one level within the same second share a stem; the second becomes "-2", the
    // third "-3".
    for (int n = 2; fs::exists(path, error) && n < 1000; ++n)
        path = stem + "-" + std::to_string(n) + Extension;
    // Only this write decides the return value, not the best file or the pruning below.
    const bool saved = UserFiles::WriteAtomic(path, bytes);

    const fs::path best = fs::path(folder) / BestName(replay.level);
    Entry current;
    // A best file that is missing or can't be parsed is replaced whatever the score.
    if (!Read(best, current) || Better(EntryOf(replay), current))
        UserFiles::WriteAtomic(best.string(), bytes);

    std::vector<fs::path> latest = Latest(folder);
    // The list is newest first and already includes the attempt just written. With 23 files,
    // indexes 20 to 22 are removed.
    for (size_t i = KeptLatest; i < latest.size(); ++i)
        fs::remove(latest[i], error);
    return saved;
}

std::vector<ReplayStore::Entry> ReplayStore::List(const std::string& folder)
{
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        Entry entry;
        if (it->path().extension() == Extension && Read(it->path(), entry))
            entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) {
                  // On equal times the best sorts ahead of its ordinary copy.
                  return a.recordedAt != b.recordedAt ? a.recordedAt > b.recordedAt
                                                      : a.best > b.best;
              });
    // A level's best is also one of the latest attempts while it is recent: it shows once, as
    // the best.
    const auto copyOfBest = [&entries](const Entry& e)
    {
        // Paths differ between the two copies, so they are matched on level, time, score, outcome
        // and passes. A best whose attempt was pruned has no copy and still shows.
        return !e.best &&
               std::any_of(entries.begin(), entries.end(),
                           [&e](const Entry& best)
                           {
                               return best.best && best.level == e.level &&
                                      best.recordedAt == e.recordedAt && best.score == e.score &&
                                      best.outcome == e.outcome && best.passes == e.passes;
                           });
    };
    std::vector<Entry> shown;
    // Results go to a second vector because the test scans the whole of `entries` for each item
    // and needs it unchanged.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(shown),
                 [&](const Entry& e) { return !copyOfBest(e); });
    return shown;
}

} // namespace Frame
