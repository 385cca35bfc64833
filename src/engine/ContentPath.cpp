/*
 * Finds where the running executable lies, then tries content folders relative to it.
 */
#include "engine/ContentPath.h"

#include <filesystem>
#include <system_error>

namespace Frame
{

namespace fs = std::filesystem;

const char* const ContentPath::installedFolder = "/usr/share/games/duskfold";

std::string ContentPath::ExecutableDirectory(const std::string& fallbackArgv0)
{
    std::error_code error;
    // The link names the real binary, even when the game was started through a symlink; argv[0]
    // serves only when the link cannot be read.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || self.empty())
        self = fs::absolute(fallbackArgv0, error);
    return self.parent_path().string();
}

std::string ContentPath::Find(const std::string& executableDirectory)
{
    const fs::path base(executableDirectory);
    // The first existing folder wins, so a build tree's own content goes before an installed copy.
    const fs::path candidates[] = {
        base / "content",
        base / ".." / "share" / "games" / "duskfold",
        base / ".." / "content",
        fs::path(installedFolder),
    };
    std::error_code error;
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, error))
            return fs::canonical(candidate, error).string();
    return std::string();
}

} // namespace Frame
