/*
 * Runs the content check from the command line and turns its result into text and an exit status.
 * The folder comes from the one free argument or, failing that, from a search that starts at the
 * executable's directory. The process then moves into that folder, because the checker opens its
 * files by relative path. Standard output and error are silenced for the length of the run and
 * restored before the report is printed.
 */
#include "check/ContentChecker.h"
#include "engine/ContentPath.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{
const char* const usage = "usage: duskfold-check [CONTENT_DIR]\n"
                          "Checks a Duskfold content folder (by default the game's own) and "
                          "prints each problem as FILE:LINE: message.\n"
                          "Exit status: 0 clean, 1 problems found, 2 the folder cannot be read.\n";
} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    for (int i = 1; i < argc; ++i)
    {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return std::fputs(usage, stdout), 0;
        if (!std::strcmp(argv[i], "--version"))
            return std::printf("duskfold-check %s\n", DUSKFOLD_VERSION), 0;
        // A second folder lands here as well as an unknown option, since folder is already filled
        // by then.
        if (argv[i][0] == '-' || !folder.empty())
            return std::fprintf(stderr, "duskfold-check: unexpected argument '%s'\n%s", argv[i],
                                usage),
                   2;
        folder = argv[i];
    }
    if (folder.empty())
        folder = Frame::ContentPath::Find(Frame::ContentPath::ExecutableDirectory(argv[0]));
    std::error_code error;
    // The comma expression changes directory and then yields error, so a folder that exists but
    // cannot be entered is refused too.
    if (folder.empty() || !std::filesystem::is_directory(folder, error) ||
        (std::filesystem::current_path(folder, error), error))
    {
        std::fprintf(stderr, "duskfold-check: cannot read the content folder '%s'\n",
                     folder.c_str());
        return 2;
    }

    // While checking, the engine's readers talk as they do in the game: timelines list each
    // node they free on standard output and the content-fault log prints on standard error.
    // This tool's report says the same with file and line, so their lines are dropped.
    std::fflush(stdout);
    std::fflush(stderr);
    // Duplicates keep the real streams reachable while descriptors 1 and 2 point at /dev/null.
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
    {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    Frame::ContentChecker checker;
    const auto& problems = checker.Run();
    // Flushed while still silenced: text left in the stdio buffers would otherwise come out in the
    // middle of the report.
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : {savedOut, savedErr})
        if (fd >= 0)
        {
            dup2(fd, fd == savedOut ? STDOUT_FILENO : STDERR_FILENO);
            close(fd);
        }
    for (const Frame::ContentChecker::Problem& problem : problems)
        std::printf("%s\n", Frame::ContentChecker::Describe(problem).c_str());
    if (problems.empty())
        std::printf("%s: no problems\n", folder.c_str());
    else
        std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
