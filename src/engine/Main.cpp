/*
 * Makes the content folder current, opens the window and runs the game loop until it stops,
 * returning 1 if either step before the loop fails.
 */
#include "engine/ContentPath.h"
#include "engine/Engine.h"
#include "engine/GameSetup.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int, char** argv)
{
    std::string content =
        Frame::ContentPath::Find(Frame::ContentPath::ExecutableDirectory(argv[0]));
    std::error_code error;
    // The comma expression changes directory first and then tests the error; an empty path skips
    // the attempt.
    if (content.empty() || (std::filesystem::current_path(content, error), error))
    {
        std::fprintf(stderr, "duskfold: cannot find the content folder beside the program\n");
        return 1;
    }

    // Declared before the input that points to it; both outlive Shutdown.
    Frame::SdlWindow window;
    Frame::SdlInput input(&window);
    if (!Frame::GameSetup::Start(&window, &input))
    {
        std::fprintf(stderr, "duskfold: cannot open the game window: %s\n", window.LastError());
        return 1;
    }
    Frame::gEngine->GameLoop();
    Frame::GameSetup::Shutdown();
    return 0;
}
