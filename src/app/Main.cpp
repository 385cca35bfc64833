/*
 * Runs the game from the command line: it reads the options, moves into the content folder, checks
 * a requested replay, then opens the devices and hands them to GameSetup. The recorder and theatre
 * are attached only after a successful start, and the recorder is finished and detached before the
 * shutdown. The exit code is 2 for a missing replay argument, 1 when content, replay or start-up
 * fails, and 0 otherwise.
 */
#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "engine/ContentPath.h"
#include "engine/Engine.h"
#include "engine/SettingsKeeper.h"
#include "engine/UserFiles.h"
#include "gameplay/ReplayRecorder.h"
#include "gameplay/ReplayStore.h"
#include "gameplay/ReplayTheatre.h"
#include "graphics/ScreenshotTaker.h"
#include "platform/BoundInput.h"
#include "platform/Replay.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace
{
// Also the printf format for --help, which passes one string; the text must keep exactly one %s.
const char* const usage =
    "usage: duskfold [--help] [--version] [--replay FILE]\n"
    "Duskfold, a space shoot-'em-up on two playfields at once.\n"
    "The game reads its content from content/ beside the program or from %s.\n";
} // namespace

int main(int argc, char** argv)
{
    std::string replayPath;
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--replay"))
        {
            // The comma operator prints first and then yields 2 as the exit code; the help and
            // version branches do the same with 0.
            if (i + 1 >= argc)
                return std::fprintf(stderr, "duskfold: --replay needs a file\n"), 2;
            std::error_code cwd;
            // Made absolute now because the working directory changes below. A relative "runs/a"
            // would otherwise be looked up inside the content folder.
            replayPath = std::filesystem::absolute(argv[++i], cwd).string();
            continue;
        }
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return std::printf(usage, Frame::ContentPath::installedFolder), 0;
        if (!std::strcmp(argv[i], "--version"))
            return std::printf("duskfold %s\n", DUSKFOLD_VERSION), 0;
    }
    std::string content =
        Frame::ContentPath::Find(Frame::ContentPath::ExecutableDirectory(argv[0]));
    std::error_code error;
    // The comma expression changes directory and then tests the error code, so an empty path and a
    // failed change end in the same message. An empty path skips the change.
    if (content.empty() || (std::filesystem::current_path(content, error), error))
    {
        std::fprintf(stderr, "duskfold: cannot find the content folder beside the program\n");
        return 1;
    }

    // A replay is checked before any window opens, so a refusal is a plain message.
    std::optional<Frame::Replay> replay;
    if (!replayPath.empty())
    {
        std::string why;
        replay = Frame::ReplayStore::Open(replayPath, why);
        // An empty reason means the replay is accepted. Refusal is asked only about a replay that
        // opened; otherwise the reason from Open stands.
        if (replay)
            why = Frame::ReplayStore::Refusal(*replay);
        if (!why.empty())
        {
            std::fprintf(stderr, "duskfold: %s: refused, %s\n", replayPath.c_str(), why.c_str());
            return 1;
        }
    }

    // The window and the input objects are locals of main, so they outlive the systems that use
    // them, which Shutdown destroys before main returns.
    Frame::SdlWindow window;
    Frame::SdlInput devices(&window);
    // The player's own controller mappings, beside the settings.
    const std::string folder = Frame::UserFiles::ConfigDir();
    const std::string mappings = folder + "/gamecontrollerdb.txt";
    // A missing file is normal and passes silently. One that cannot be read is reported, and the
    // game starts anyway.
    if (!folder.empty() && std::filesystem::exists(mappings, error) &&
        devices.AddMappings(mappings) < 0)
        std::fprintf(stderr, "duskfold: cannot read the controller mappings in '%s'\n",
                     mappings.c_str());
    // The player's key and button bindings stand in front of the devices.
    Frame::BoundInput input(&devices);
    // The player's settings apply from the first frame.
    Frame::GameConfig config;
    config.settingsFile = Frame::SettingsKeeper::DefaultPath();
    if (config.settingsFile.empty())
        std::fprintf(stderr, "duskfold: no home folder; settings and scores last until the game "
                             "closes\n");
    config.screenshotFolder = Frame::ScreenshotTaker::Folder();
    std::string why;
    if (!Frame::GameSetup::Start(&window, &input, config, why))
    {
        std::fprintf(stderr, "duskfold: %s\n", why.c_str());
        return 1;
    }
    // Every level attempt is kept as a replay.
    Frame::ReplayRecorder recorder;
    recorder.folder = Frame::ReplayStore::Folder();
    recorder.Attach();
    Frame::ReplayTheatre theatre(&window, recorder.folder);
    if (replay)
        theatre.Watch(*replay, true);
    Frame::gEngine->GameLoop();
    // Finish comes before Detach, and both before Shutdown, while the engine still exists.
    recorder.Finish(-1);
    recorder.Detach();
    Frame::GameSetup::Shutdown();
    return 0;
}
