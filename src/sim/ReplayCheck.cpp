/*
 * Plays one recorded level attempt through the game on the headless platform and turns the outcome
 * into a line of verdict and a Result. The replay is opened and checked for refusal before the
 * game starts, and standard output is silenced while the passes run. The loop ends when the player
 * finishes, the engine stops or a difference shows; output is then restored and the ending is
 * compared with the recorded one. The player sits in an inner block, so it is stopped and
 * destroyed before GameSetup::Shutdown.
 */
#include "sim/ReplayCheck.h"

#include "app/GameSetup.h"
#include "engine/ContentHash.h"
#include "engine/ContentPath.h"
#include "engine/Engine.h"
#include "engine/StableHash.h"
#include "engine/UserFiles.h"
#include "gameplay/GameLogic.h"
#include "gameplay/ReplayPlayer.h"
#include "gameplay/ReplayRecorder.h"
#include "gameplay/ReplayStore.h"
#include "levels/GameStateManager.h"
#include "platform/Replay.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Frame
{

namespace
{
// Real time at the game's pace of 62.5 passes a second.
std::string PlayTime(uint32_t passes)
{
    // Adding 0.5 before the cut rounds to the nearest second: 5040 passes are 80.64 s, which
    // becomes 81 and prints as "1:21".
    const unsigned seconds = unsigned(passes / 62.5 + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}
} // namespace

int ReplayCheck::Run(const std::string& replayPath, const std::string& content,
                     const std::string& programDirectory, bool anyContent)
{
    const char* name = replayPath.c_str();
    std::string why;
    // Opened before the working directory moves to the content folder, so a relative path still
    // counts from the caller's directory.
    std::optional<Replay> replay = ReplayStore::Open(replayPath, why);
    if (!replay)
    {
        std::fprintf(stderr, "duskfold-sim: %s: refused, %s\n", name, why.c_str());
        return Unreadable;
    }
    const std::string folder = content.empty() ? ContentPath::Find(programDirectory) : content;
    std::error_code fsError;
    // The comma runs the directory change first and then tests its error code. An empty folder
    // name ends the test early and leaves the working directory alone.
    if (folder.empty() || (fs::current_path(folder, fsError), fsError))
    {
        std::fprintf(stderr, "duskfold-sim: cannot enter content folder '%s'\n", folder.c_str());
        return Unreadable;
    }
    why = ReplayStore::Refusal(*replay);
    const bool otherVersion = replay->gameVersion != ReplayRecorder::GameVersion();
    // The anyContent flag lifts a refusal only when the replay carries this game's version. For
    // another version the refusal stands, and the message leaves out the hint.
    if (!why.empty() && (otherVersion || !anyContent))
    {
        std::fprintf(stderr, "duskfold-sim: %s: refused, %s%s\n", name, why.c_str(),
                     otherVersion ? "" : "; --any-content plays it anyway");
        return Refused;
    }

    // The timelines' own lines would bury the verdict.
    std::fflush(stdout);
    // Keeps the real standard output under a second descriptor for speak to put back. The flush
    // before it sends out text already buffered, which would otherwise end in /dev/null.
    const int standardOutput = dup(STDOUT_FILENO);
    const int silent = open("/dev/null", O_WRONLY);
    if (silent >= 0)
        dup2(silent, STDOUT_FILENO);
    auto speak = [&]()
    {
        // Flushed while the descriptor still points at /dev/null, so the game's buffered lines
        // vanish there instead of appearing before the verdict.
        std::fflush(stdout);
        if (standardOutput >= 0)
            dup2(standardOutput, STDOUT_FILENO);
    };

    HeadlessPlatform platform;
    if (!GameSetup::Start(&platform, &platform))
    {
        speak();
        std::fprintf(stderr, "duskfold-sim: start-up failed\n");
        return Unreadable;
    }
    int result = Matched;
    {
        ReplayPlayer player(*replay);
        player.endState = -1;
        player.Play();
        gStates->Update(0.0f);
        while (!player.Finished() && gEngine->running && !player.diverged)
            gEngine->Pass();
        // Has to run before player.diverged is read below, so that a difference flagged here
        // counts in the verdict.
        player.CheckEnd();
        const uint32_t total = player.PassesTotal();
        // Here -1 means that no state change is pending, so a replay whose nextState is -1 matches
        // a run that asked for none.
        const int reached = gStates->changePending ? gStates->currentState : -1;
        speak();
        // The first finding that applies is the one printed. A game that stops at pass 900 of 1200
        // is reported as stopped, without a word on the end state it failed to reach.
        if (player.diverged)
        {
            std::printf("%s: diverged at pass %u of %u (%s into level %d): %s\n", name,
                        player.divergedPass, total, PlayTime(player.divergedPass).c_str(),
                        replay->level, player.difference.c_str());
            result = Diverged;
        }
        else if (player.PassesPlayed() < total)
        {
            std::printf("%s: diverged: the game stopped at pass %u of %u\n", name,
                        player.PassesPlayed(), total);
            result = Diverged;
        }
        else if (reached != replay->nextState)
        {
            std::printf("%s: diverged at the end, pass %u: the level asked for state %d, "
                        "recorded %d\n",
                        name, total, reached, replay->nextState);
            result = Diverged;
        }
        else
        {
            // Indexed by replay->outcome, so the order of the words is tied to its values: 0
            // prints left, 1 cleared and 2 died.
            static const char* const endings[] = {"left", "cleared", "died"};
            std::printf("%s: matched all %d state hashes over %u passes (%s of level %d, %s%s)\n",
                        name, player.matched, total, PlayTime(total).c_str(), replay->level,
                        endings[replay->outcome],
                        gLogic && gLogic->invincible ? ", invincible" : "");
        }
        player.Stop();
    }
    GameSetup::Shutdown();
    if (silent >= 0)
        close(silent);
    if (standardOutput >= 0)
        close(standardOutput);
    return result;
}

} // namespace Frame
