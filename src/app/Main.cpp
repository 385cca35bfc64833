#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "engine/ContentPath.h"
#include "engine/Engine.h"
#include "engine/SettingsKeeper.h"
#include "gameplay/ReplayRecorder.h"
#include "gameplay/ReplayStore.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
const char* const usage =
    "usage: duskfold [--help] [--version]\n"
    "Duskfold, a space shoot-'em-up on two playfields at once.\n"
    "The game reads its content from content/ beside the program or from %s.\n";
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return std::printf(usage, Frame::ContentPath::installedFolder), 0;
        if (!std::strcmp(argv[i], "--version"))
            return std::printf("duskfold %s\n", DUSKFOLD_VERSION), 0;
    }
    std::string content =
        Frame::ContentPath::Find(Frame::ContentPath::ExecutableDirectory(argv[0]));
    std::error_code error;
    if (content.empty() || (std::filesystem::current_path(content, error), error))
    {
        std::fprintf(stderr, "duskfold: cannot find the content folder beside the program\n");
        return 1;
    }

    Frame::SdlWindow window;
    Frame::SdlInput input(&window);
    // The player's settings apply from the first frame.
    Frame::GameConfig config;
    config.settingsFile = Frame::SettingsKeeper::DefaultPath();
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
    Frame::gEngine->GameLoop();
    recorder.Finish(-1);
    recorder.Detach();
    Frame::GameSetup::Shutdown();
    return 0;
}
