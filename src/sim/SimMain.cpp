/*
 * Runs the game from the command line for a number of passes on the headless platform, with
 * scripted or random input, and can write a trace, screenshots and a replay. With --verify-replay
 * it hands the work to ReplayCheck instead. Paths are settled first, then the working directory
 * moves to the content folder, the game starts, and the recorder and trace are attached. The loop
 * then applies input, runs a pass and writes its trace line. An ordinary run exits with 0 on
 * success, 1 when start-up or recording fails, and 2 for bad arguments or files it cannot open.
 */
#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "engine/ContentPath.h"
#include "engine/Engine.h"
#include "engine/UserFiles.h"
#include "gameplay/GameLogic.h"
#include "gameplay/ReplayRecorder.h"
#include "graphics/Graphics.h"
#include "levels/GameStateManager.h"
#include "platform/FramePacer.h"
#include "platform/WindowsSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sim/InputScript.h"
#include "sim/ReplayCheck.h"
#include "sim/SimOptions.h"
#include "sim/SimTrace.h"
#include "sim/SoakInput.h"
#include "sound/SoundManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    // Searched for ahead of the real parsing, so --help and --version answer even when required
    // options are missing or others are malformed.
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return std::printf("%s\n", Frame::SimOptions::Usage()), 0;
        if (!std::strcmp(argv[i], "--version"))
            return std::printf("duskfold-sim %s\n", DUSKFOLD_VERSION), 0;
    }
    Frame::SimOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error))
    {
        std::fprintf(stderr, "duskfold-sim: %s\n%s\n", error.c_str(), Frame::SimOptions::Usage());
        return 2;
    }

    if (!options.verifyReplay.empty())
    {
        std::error_code cwdError;
        const std::string replay = fs::absolute(options.verifyReplay, cwdError).string();
        // The Result becomes the exit code: 0 matched, 1 diverged, 2 unreadable, 3 refused.
        return Frame::ReplayCheck::Run(replay, options.content,
                                       Frame::ContentPath::ExecutableDirectory(argv[0]),
                                       options.anyContent);
    }

    Frame::InputScript input;
    // Read while the working directory is still the starting one, so a relative --input path
    // counts from there too.
    if (!options.inputPath.empty() && !input.Load(options.inputPath, error))
    {
        std::fprintf(stderr, "duskfold-sim: %s\n", error.c_str());
        return 2;
    }
    // Output paths are taken relative to where the tool was started, not the content folder.
    std::error_code fsError;
    // An empty path is kept empty, because the code below takes that to mean no trace was asked
    // for. recordPath follows the same rule.
    std::string tracePath = options.tracePath.empty()
                                ? std::string()
                                : fs::absolute(options.tracePath, fsError).string();
    for (Frame::SimOptions::Png& png : options.pngs)
        png.file = fs::absolute(png.file, fsError).string();
    const std::string recordPath = options.recordPath.empty()
                                       ? std::string()
                                       : fs::absolute(options.recordPath, fsError).string();
    if (fs::current_path(options.content, fsError), fsError)
    {
        std::fprintf(stderr, "duskfold-sim: cannot enter content folder '%s'\n",
                     options.content.c_str());
        return 2;
    }

    Frame::SimTrace trace;
    // Opened before the game starts, so a path that cannot be written ends the run with nothing to
    // shut down.
    if (!tracePath.empty() && !trace.Open(tracePath))
    {
        std::fprintf(stderr, "duskfold-sim: cannot write trace '%s'\n", tracePath.c_str());
        return 2;
    }

    Frame::GameConfig config;
    // The seed defaults to 0, so this flag is what tells --seed 0 from no seed given.
    config.seeded = options.hasSeed;
    config.seed = options.seed;
    // Screenshots need real pixels: the OpenGL device on SDL's offscreen driver. Pass 0 is the
    // loading screen, saved with all its pills.
    config.offscreenGl = !options.pngs.empty();
    // If pass 0 is named more than once, the last file wins. The pass loop starts at 1 and so
    // never meets these entries.
    for (const Frame::SimOptions::Png& png : options.pngs)
        if (png.pass == 0)
            config.loadingCapturePath = png.file;
    config.mixerWhenHeadless = options.audio;
    // That is 16 ms a pass. Only a run with --audio waits on it; others go as fast as they can.
    Frame::FramePacer pacer(62.5);
    Frame::HeadlessPlatform platform;
    if (!Frame::GameSetup::Start(&platform, &platform, config, error))
    {
        std::fprintf(stderr, "duskfold-sim: %s\n", error.c_str());
        return 1;
    }
    if (Frame::gLogic)
        Frame::gLogic->invincible = options.invincible;
    Frame::ReplayRecorder recorder;
    if (!recordPath.empty())
    {
        // The usual way to ask a tool for reproducible output.
        if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"))
            recorder.fixedTime = std::atoll(epoch);
        // Attached ahead of the --state load below, so the recorder is already in place when a
        // level is loaded there.
        recorder.Attach();
    }
    // The default size is left alone, so asking for 800 by 600 outright changes nothing either.
    if ((options.backWidth != 800 || options.backHeight != 600) && Frame::gWindows)
        Frame::gWindows->SetResolution(options.backWidth, options.backHeight);
    if (options.state >= 0 && Frame::gStates)
    {
        // Replaces the intro before the first pass, with every script loaded.
        Frame::gStates->SetState(options.state);
        Frame::gStates->Update(0.0f);
    }
    // Attached after start-up and the --state load, so broadcasts made while loading stay out of
    // the first trace line.
    trace.Attach();
    Frame::SoakInput soak(options.seed);
    // A stopped engine ends an ordinary run early, while --soak carries on to the full count. With
    // --passes 0 the game only starts and shuts down.
    for (long pass = 1; pass <= options.passes && (Frame::gEngine->running || options.soak); ++pass)
    {
        // Scripted input goes first and soak input second, so both can act ahead of the same pass.
        input.Apply(int(pass), platform);
        if (options.soak)
            soak.Apply(pass, platform);
        for (const Frame::SimOptions::Png& png : options.pngs)
            if (png.pass == pass && Frame::gGraphics)
                Frame::gGraphics->RequestCapture(png.file);
        Frame::gEngine->Pass();
        trace.WritePass(int(pass));
        // The attempt is written as it ends: at the load of what follows the level.
        if (!recordPath.empty() && !recorder.recording && recorder.last.Passes() > 0)
            break;
        // Music restarts follow the wall clock, so a run that is listened to keeps game time.
        if (options.audio)
            pacer.Wait();
    }
    int status = 0;
    if (!recordPath.empty())
    {
        // Covers a run whose passes ran out in mid-level: no following state was loaded to end the
        // attempt, so it is ended here, before its length is tested and it is written.
        recorder.Finish(-1);
        recorder.Detach();
        if (recorder.last.Passes() == 0)
            status = (std::fprintf(stderr, "duskfold-sim: no level was played to record\n"), 1);
        else if (!Frame::UserFiles::WriteAtomic(recordPath, recorder.last.Serialize()))
            status =
                (std::fprintf(stderr, "duskfold-sim: cannot write '%s'\n", recordPath.c_str()), 1);
    }
    // A failed recording only sets the exit code, so the game is still shut down in order.
    Frame::GameSetup::Shutdown();
    return status;
}
